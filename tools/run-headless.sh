#!/usr/bin/env bash
# Runs a test set without a window against the simulated radio: installs what is missing, builds
# kivo-run and the radio, fills the station directory as run.sh does, starts the radio, runs
# kivo-run on the default test set (or the .tfx given) and stops the radio. Needs no display.
# Usage: tools/run-headless.sh [--fault NAME]... [KIVO-RUN ARGUMENTS]
#   --fault NAME goes to the radio (a fault of simradio/README.md); everything else to kivo-run
#   (build/bin/kivo-run --help), for example --set VARIABLE=VALUE or --report-dir DIRECTORY.
# The exit status is kivo-run's: 0 passed, 1 a requirement FAILED, 2 a test without a verdict,
# 3 the run could not start. KIVO_SKIP_BUILD=1 uses the build in KIVO_BUILD_DIR as it is.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KIVO_BUILD_DIR:-$top/build}
export KIVO_BUILD_DIR=$build

radio_args=()
run_args=()
test_set=""
while [ $# -gt 0 ]; do
  case $1 in
    --fault) radio_args+=(--fault "${2:?--fault needs a name}"); shift 2 ;;
    *.tfx) test_set=$1; shift ;;
    *) run_args+=("$1"); shift ;;
  esac
done

if [ "${KIVO_SKIP_BUILD:-}" != 1 ]; then
  "$top/tools/install-packages.sh"
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "$(nproc)" --target kivo-run Zel2_2_2 KivoTestComponent simradio \
    simradio-launch KivoLoadAndExecute
fi

station=${KIVO_FS_DIRECTORY:-$top/station}
"$top/kivo/gui/prepare-station.sh" "$station"
export KIVO_FS_DIRECTORY=$station
# The tests' past times are kept with Kivo's settings for this station, as run.sh keeps them.
export XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-$station/config}

log=$station/simradio-headless.log
# What this start writes to the radio's log begins past what earlier starts left there.
before=$(stat -c %s "$log" 2>/dev/null || echo 0)
# A session of its own keeps the terminal's Ctrl-C from the radio: kivo-run stops after the test
# under way, whose put-back needs the radio still there.
coproc RADIO { exec setsid "$build/simradio/simradio-launch" "${radio_args[@]}" 2>>"$log"; }
radio_pid=$RADIO_PID
stop_radio() {
  kill -TERM "$radio_pid" 2>/dev/null || true
  wait "$radio_pid" 2>/dev/null || true
}
trap stop_radio EXIT
if ! read -r -t 60 ready <&"${RADIO[0]}"; then
  stop_radio
  # The radio's first line names the cause; a usage text or the launcher's summary follows it.
  cause=$(tail -c +"$((before + 1))" "$log" | head -n 1)
  echo "exit 3: the simulated radio did not start: ${cause:-it wrote nothing within 60 s} (all it wrote: $log)" >&2
  exit 3
fi
naming=$(awk '{print $3}' <<<"$ready")
# What the radio prints after its ready line goes to its log, so that a full pipe never holds it.
exec {radio_out}<&"${RADIO[0]}"
cat <&"$radio_out" >>"$log" &

# Ctrl-C reaches kivo-run itself; a SIGTERM for this script is handed on to it.
trap '' INT
"$build/bin/kivo-run" "${test_set:-$station/XML/SCA_2_2_2.tfx}" --naming "$naming" \
  --domain SimRadio "${run_args[@]}" &
run_pid=$!
trap 'kill -TERM "$run_pid" 2>/dev/null' TERM
status=0
while :; do
  wait "$run_pid" && status=0 || status=$?
  kill -0 "$run_pid" 2>/dev/null || break
done
exit $status
