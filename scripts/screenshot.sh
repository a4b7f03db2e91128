#!/usr/bin/env bash
# Makes the README's picture, docs/varelto.png, from the real window offscreen: builds the
# screenshot test and lets it write the window with its function analysed to the file named
# (docs/varelto.png unless another is given). VARELTO_BUILD_DIR chooses the build directory,
# build unless set; a directory not yet configured is configured like test.sh's.
set -euo pipefail
out=$(realpath -m "${1:-$(dirname "$0")/../docs/varelto.png}")
cd "$(dirname "$0")/.."
build=${VARELTO_BUILD_DIR:-build}

if [ ! -f "$build/CMakeCache.txt" ]; then
  source scripts/deps.sh
  varelto_install_missing "${VARELTO_BUILD_PACKAGES[@]}"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARELTO_CORE_ONLY=OFF >/dev/null
fi
cmake --build "$build" --target app_screenshot_test >/dev/null

mkdir -p "$(dirname "$out")"
rm -f "$out"
VARELTO_PICTURE="$out" QT_QPA_PLATFORM=offscreen "$build/tests/app/app_screenshot_test" \
  --gtest_filter='PictureTest.*' --gtest_brief=1
echo "$out"
