#!/usr/bin/env bash
# The client's start to its main window after a log-in, and its resident memory there, each
# against a bare Qt dialog's (the least a Qt program shows): three starts of each, their
# medians and the ratios. Runs under Xvfb when it is installed (a real X server), otherwise
# offscreen. With a file name, also saves a screenshot of the main window.
# Usage: bench/rss_main_window.sh [BUILD_DIR] [SCREENSHOT.png]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
shot=${2:-}
cd "$(dirname "$0")/.."
if command -v xvfb-run >/dev/null 2>&1 && [ -z "${BENCH_IN_XVFB:-}" ]; then
  BENCH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$build" "$shot"
fi
[ -n "${BENCH_IN_XVFB:-}" ] || export QT_QPA_PLATFORM=offscreen
program="$build/bin/bench_startup_rss"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$program" --prepare "$data"

# Runs the program three times with the given arguments; prints each run's lines and leaves
# the medians of its time and memory in $time and $memory.
measure() {
  local times=() memories=() out
  for _ in 1 2 3; do
    out=$(BENCH_LAUNCHED_NS=$(date +%s%N) "$program" "$@" 2>/dev/null)
    echo "$out" | sed 's/^/  /'
    times+=("$(echo "$out" | sed -n 's/.* shown \([0-9.]*\) ms.*/\1/p')")
    memories+=("$(echo "$out" | sed -n 's/.* memory \([0-9.]*\) MB.*/\1/p')")
  done
  time=$(printf '%s\n' "${times[@]}" | sort -g | sed -n 2p)
  memory=$(printf '%s\n' "${memories[@]}" | sort -g | sed -n 2p)
}

measure --bare
bare_time=$time bare_memory=$memory
measure --main "$data"
main_time=$time main_memory=$memory
[ -z "$shot" ] || "$program" --main "$data" "$shot" >/dev/null
awk -v mt="$main_time" -v bt="$bare_time" -v mm="$main_memory" -v bm="$bare_memory" 'BEGIN {
  printf "Start to the main window after log-in: %.0f ms; a bare Qt dialog: %.0f ms; %.2fx\n", mt, bt, mt / bt
  printf "Resident memory at the main window: %.1f MB; at the bare dialog: %.1f MB; %.2fx\n", mm, bm, mm / bm
}'
