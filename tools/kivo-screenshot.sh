#!/usr/bin/env bash
# Starts Kivo under Xvfb with the sample test set, lets a scripted run finish and saves the main
# window as PNG pictures: OUT (requirements tree and log) and OUT without .png + "-tests.png"
# (test tree and log); with KIVO_DEMO_RUNNING_SCREENSHOT=FILE.png also one while the fourth test
# runs (the status bar's progress, the test under way marked in the tree).
# Usage: tools/kivo-screenshot.sh [OUT.png] [TESTSET.tfx]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/build/kivo-screenshot.png}")
build=${KIVO_BUILD_DIR:-$top/build}
kivo=$build/bin/Kivo
[ -x "$kivo" ] || { echo "Build Kivo first (./run.sh or cmake --build build); $kivo is missing." >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

station=$work/station
"$top/kivo/gui/prepare-station.sh" "$station"
testset=${2:-$station/XML/Fixture.tfx}

# A free display number; Xvfb writes the one it took to the descriptor given.
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=$(head -n1 "$work/display")
[ -n "$display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }

mkdir -p "$(dirname "$out")" "$work/config"
DISPLAY=:$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$work/config KIVO_FS_DIRECTORY=$station \
  KIVO_WAIT_SCALE=${KIVO_WAIT_SCALE:-0.05} KIVO_DEMO_TESTSET=$testset KIVO_DEMO_SCREENSHOT=$out \
  timeout 120 "$kivo"
echo "$out"
