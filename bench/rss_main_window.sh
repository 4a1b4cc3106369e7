#!/usr/bin/env bash
# Prints the resident memory of the client at its main window after a log-in.
# Runs under Xvfb when it is installed (a real X server), otherwise offscreen.
# Usage: bench/rss_main_window.sh [BUILD_DIR] [SCREENSHOT.png]
set -euo pipefail
build=${1:-build}
shot=${2:-}
cd "$(dirname "$0")/.."
if command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$build/bin/bench_startup_rss" $shot
fi
QT_QPA_PLATFORM=offscreen exec "$build/bin/bench_startup_rss" $shot
