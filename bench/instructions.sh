#!/usr/bin/env bash
# Instructions of one evaluation run, as callgrind counts them, for the rows of evaluation_bench
# named (all "RunOf..." rows if none): each row once with one iteration, less the window's opening
# run of the start function, which every row's process makes first. Needs valgrind and a built
# build/bench/evaluation_bench (VARELTO_BUILD_DIR chooses another build directory).
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${VARELTO_BUILD_DIR:-build}/bench/evaluation_bench
export QT_QPA_PLATFORM=offscreen
rows=("$@")
[ ${#rows[@]} -gt 0 ] || mapfile -t rows < <("$bench" --benchmark_list_tests 2>/dev/null | grep "^RunOf")

# Instructions inside HauptF::Funktionsauswertung for the rows the filter selects.
count() {
  local out
  out=$(mktemp)
  valgrind --tool=callgrind --callgrind-out-file="$out" \
    --toggle-collect='HauptF::Funktionsauswertung()' \
    "$bench" --benchmark_filter="$1" --benchmark_min_time=0 >/dev/null 2>&1
  callgrind_annotate "$out" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
  rm -f "$out"
}

opening=$(count '^$')
printf '%-28s %14s\n' "opening run" "$opening"
for row in "${rows[@]}"; do
  printf '%-28s %14s\n' "$row" "$(($(count "^$row\$") - opening))"
done
