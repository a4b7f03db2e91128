#!/usr/bin/env bash
# Instructions of evaluation runs, as callgrind counts them, for the rows of evaluation_bench named
# (all "RunOf..." rows if none): each row once with one iteration, and of the runs of
# HauptF::Funktionsauswertung its process makes (the window's opening run first, then any run that
# a row makes untimed to prepare its timed one) the last, the timed one. The row
# RunsOfClusterFamily gives one line per function of its family, the instructions of its first run,
# and then their median, 90th percentile and maximum. Needs valgrind and a built
# build/bench/evaluation_bench (VARELTO_BUILD_DIR chooses another build directory).
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${VARELTO_BUILD_DIR:-build}/bench/evaluation_bench
export QT_QPA_PLATFORM=offscreen
rows=("$@")
[ ${#rows[@]} -gt 0 ] || mapfile -t rows < <("$bench" --benchmark_list_tests 2>/dev/null | grep "^RunOf")

# The instructions of each run of HauptF::Funktionsauswertung that the filter's rows make, in order.
runs() {
  local dir
  dir=$(mktemp -d)
  valgrind --tool=callgrind --callgrind-out-file="$dir/out" \
    --toggle-collect='HauptF::Funktionsauswertung()' --dump-after='HauptF::Funktionsauswertung()' \
    "$bench" --benchmark_filter="$1" --benchmark_min_time=0 >/dev/null 2>&1
  for dump in $(ls "$dir"/out.* | sort -t. -k2 -n); do
    callgrind_annotate "$dump" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
  done
  rm -rf "$dir"
}

for row in "${rows[@]}"; do
  if [ "$row" = RunsOfClusterFamily ]; then
    counts=$(runs "^$row/" | tail -n +2)
    awk '{ printf "%-28s %14s\n", "function " NR - 1, $1 }' <<<"$counts"
    sort -n <<<"$counts" | awk '
      { n[NR] = $1 }
      END {
        printf "%-28s %14s\n", "median", n[int(0.5 * (NR - 1)) + 1]
        printf "%-28s %14s\n", "90th percentile", n[int(0.9 * (NR - 1)) + 1]
        printf "%-28s %14s\n", "maximum", n[NR]
      }'
  else
    printf '%-28s %14s\n' "$row" "$(runs "^$row\$" | tail -n 1)"
  fi
done
