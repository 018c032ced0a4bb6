#!/usr/bin/env bash
# Installs what is missing, builds what it starts, starts the simulated radio, prepares a writable
# station directory and starts Kivo with its general information pointing at the radio. Closing Kivo
# stops the radio.
# The station directory (KIVO_FS_DIRECTORY, ./station by default) holds the test sets, the
# general-information files, the DTDs, the help pages, log.txt and Err.txt.
# "./run.sh vistrel" starts the browser Vistrel instead, with the radio's naming service as its
# default one.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
cd "$top"

program=Kivo
if [ "${1:-}" = vistrel ]; then
  program=Vistrel
  shift
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "$program is a desktop program and needs a display (DISPLAY is not set)." >&2
  echo "Without one, tools/${program,,}-screenshot.sh runs it under Xvfb and saves a picture." >&2
  exit 1
fi

tools/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only what this start runs: the radio with the programs its devices run, and Kivo with the test
# library and the component program the station serves (or Vistrel). test.sh builds the rest.
radio=(simradio simradio-launch KivoLoadAndExecute)
if [ "$program" = Vistrel ]; then
  targets=(Vistrel "${radio[@]}")
else
  targets=(Kivo Zel2_2_2 KivoTestComponent "${radio[@]}")
fi
cmake --build build -j "$(nproc)" --target "${targets[@]}"

station=${KIVO_FS_DIRECTORY:-$top/station}
kivo/gui/prepare-station.sh "$station"
export KIVO_FS_DIRECTORY=$station

# The radio runs until Kivo closes; its launcher removes its state when told to quit.
coproc RADIO { exec build/simradio/simradio-launch "$@"; }
radio_pid=$RADIO_PID
stop_radio() {
  kill -TERM "$radio_pid" 2>/dev/null || true
  wait "$radio_pid" 2>/dev/null || true
}
trap stop_radio EXIT
read -r -t 60 ready <&"${RADIO[0]}" || { echo "The simulated radio did not start." >&2; exit 1; }
# "simradio ready corbaloc:iiop:127.0.0.1:<port>/NameService events ... state ..."
naming=$(awk '{print $3}' <<<"$ready")
echo "Simulated radio: naming service at $naming, domain SimRadio"

if [ "$program" = Vistrel ]; then
  status=0
  build/bin/Vistrel -ORBInitRef "NameService=$naming" || status=$?
  exit $status
fi

# Kivo's settings for this station live beside it, so the operator's own stay untouched.
export XDG_CONFIG_HOME=$station/config
tools/set-general-info.sh "$XDG_CONFIG_HOME/Ostrana/Kivo.ini" SimRadio "$naming" \
  "$station/XML/SCA_2_2_2.tfx"
tools/set-default-prompt.sh "$XDG_CONFIG_HOME/Ostrana/Kivo.ini"
tools/set-prompt-answers.sh "$XDG_CONFIG_HOME/Ostrana/Kivo.ini" simradio/prompt-answers.txt
status=0
build/bin/Kivo || status=$?
exit $status
