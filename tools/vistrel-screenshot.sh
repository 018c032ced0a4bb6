#!/usr/bin/env bash
# Starts the simulated radio and Vistrel under Xvfb pointed at the radio's naming service, lets
# Vistrel expand the items named by EXPAND (see vistrel/gui/VistrelDemo.h; the default browses
# the radio's domain), and saves the window as a PNG picture. RADIO_LINE, when given, is a
# control line sent to the radio three seconds after Vistrel starts (for example "restart", whose
# device managers then leave and register again, so that the domain's channels carry events).
# Usage: tools/vistrel-screenshot.sh [OUT.png] [EXPAND] [RADIO_LINE]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/build/vistrel-screenshot.png}")
expand=${2:-"SimRadio;SimRadio/DomainManager (DomainManager)"}
radio_line=${3:-}
build=${KIVO_BUILD_DIR:-$top/build}
vistrel=$build/bin/Vistrel
launch=$build/simradio/simradio-launch
for program in "$vistrel" "$launch"; do
  [ -x "$program" ] || { echo "Build first (cmake --build build); $program is missing." >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
radio_pid=""
cleanup() {
  [ -n "$radio_pid" ] && kill -TERM "$radio_pid" 2>/dev/null && wait "$radio_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

coproc RADIO { exec "$launch"; }
radio_pid=$RADIO_PID
read -r -t 60 ready <&"${RADIO[0]}" || { echo "The simulated radio did not start." >&2; exit 1; }
naming=$(awk '{print $3}' <<<"$ready")

# A free display number; Xvfb writes the one it took to the descriptor given.
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=$(head -n1 "$work/display")
[ -n "$display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }

mkdir -p "$(dirname "$out")" "$work/config"
DISPLAY=:$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$work/config \
  VISTREL_DEMO_SCREENSHOT=$out VISTREL_DEMO_EXPAND=$expand \
  timeout 120 "$vistrel" -ORBInitRef "NameService=$naming" &
vistrel_pid=$!
if [ -n "$radio_line" ]; then
  sleep 3
  echo "$radio_line" >&"${RADIO[1]}"
fi
wait "$vistrel_pid"
echo "$out"
