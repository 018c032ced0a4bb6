#!/usr/bin/env bash
# Installs what is missing, builds what it starts, starts the simulated radio, prepares a writable
# station directory and starts Kivo with its general information pointing at the radio. Closing Kivo
# stops the radio.
# The station directory (KIVO_FS_DIRECTORY, ./station by default) holds the test sets, the
# general-information files, the DTDs, the help pages, log.txt and Err.txt; its run/ directory
# holds what Kivo and the radio write to their standard output and error, and the radio's control
# pipe, so that the terminal shows only run.sh's own lines.
# "./run.sh vistrel" starts the browser Vistrel instead, with the radio's naming service as its
# default one. "./run.sh radio LINE", from another terminal, hands the running radio a control line
# and prints its reply.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
cd "$top"
station=${KIVO_FS_DIRECTORY:-$top/station}
run=$station/run

if [ "${1:-}" = radio ]; then
  shift
  exec tools/radio-line.sh "$run" "$@"
fi

program=Kivo
if [ "${1:-}" = vistrel ]; then
  program=Vistrel
  shift
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "$program is a desktop program and needs a display (DISPLAY is not set)." >&2
  if [ "$program" = Kivo ]; then
    echo "Without one, tools/run-headless.sh runs the default test set against the simulated" >&2
    echo "radio with no window (kivo-run: a line per test, reports in station/)." >&2
  else
    echo "Without one, tools/vistrel-screenshot.sh runs it under Xvfb and saves a picture." >&2
  fi
  exit 1
fi

# The first start builds for a while before anything else shows: say so, and roughly how long.
# The figure: the processor time a build of these programs takes from nothing (some 690 compiler
# and linker runs of about 10 s each, without a compiler cache), shared by the cores, and a minute
# for the rest.
first_build_cpu_minutes=120
if [ ! -x "build/bin/$program" ] || [ ! -x build/simradio/simradio-launch ]; then
  cores=$(nproc)
  minutes=$(( (first_build_cpu_minutes + cores - 1) / cores + 1 ))
  echo "First start: building $program and the simulated radio once, about $minutes minutes on" \
    "this machine's $cores cores (more while other work loads it); then $program starts."
  echo "Later starts build only what changed."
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

kivo/gui/prepare-station.sh "$station"
export KIVO_FS_DIRECTORY=$station

mkdir -p "$run"
# A pid file left by a run.sh that was killed may name another program by now.
if pid=$(cat "$run/radio.pid" 2>/dev/null) && [ "$(ps -o comm= -p "$pid" 2>/dev/null)" = simradio-launch ]; then
  echo "A radio of ./run.sh already runs for $station (process $pid): close its $program first." >&2
  exit 1
fi
# The radio runs until Kivo closes; its launcher removes its state when told to quit. It reads its
# control lines from a named pipe, which it holds open for writing too, so that it never sees the
# end of its input when a writer closes. Each start begins its output files afresh.
rm -f "$run/radio-control"
mkfifo -m 600 "$run/radio-control"
: >"$run/radio.log"
build/simradio/simradio-launch "$@" <>"$run/radio-control" >"$run/radio.log" \
  2>"$run/radio-errors.log" &
radio_pid=$!
echo "$radio_pid" >"$run/radio.pid"
stop_radio() {
  kill -TERM "$radio_pid" 2>/dev/null || true
  wait "$radio_pid" 2>/dev/null || true
  rm -f "$run/radio.pid" "$run/radio-control" "$run/radio-control.lock"
}
trap stop_radio EXIT
# "simradio ready corbaloc:iiop:127.0.0.1:<port>/NameService events ... state ..."
ready=
for ((tenths = 0; tenths < 600; tenths++)); do
  ready=$(head -n 1 "$run/radio.log")
  if [[ $ready == "simradio ready "* ]] || ! kill -0 "$radio_pid" 2>/dev/null; then break; fi
  sleep 0.1
done
if [[ $ready != "simradio ready "* ]]; then
  # Its first line names the cause; a usage text or the launcher's summary may follow it.
  echo "The simulated radio did not start: $(head -n 1 "$run/radio-errors.log")" >&2
  if grep -q "unknown fault" "$run/radio-errors.log"; then
    echo "Its faults are named in simradio/README.md (table \"Faults\")." >&2
  fi
  echo "All it wrote: $run/radio-errors.log" >&2
  exit 1
fi
naming=$(awk '{print $3}' <<<"$ready")
echo "Simulated radio: naming service at $naming, domain SimRadio"
echo "Its control lines: ./run.sh radio LINE (for example ./run.sh radio faults), from another terminal"
output=$run/${program,,}.log
echo "Output of $program and of the radio: $output, $run/radio.log, $run/radio-errors.log"

if [ "$program" = Vistrel ]; then
  status=0
  build/bin/Vistrel -ORBInitRef "NameService=$naming" >"$output" 2>&1 || status=$?
  exit $status
fi

# Kivo's settings for this station live beside it, so the operator's own stay untouched.
export XDG_CONFIG_HOME=$station/config
tools/set-general-info.sh "$XDG_CONFIG_HOME/Ostrana/Kivo.ini" SimRadio "$naming" \
  "$station/XML/SCA_2_2_2.tfx"
tools/set-default-prompt.sh "$XDG_CONFIG_HOME/Ostrana/Kivo.ini"
tools/set-prompt-answers.sh "$XDG_CONFIG_HOME/Ostrana/Kivo.ini" simradio/prompt-answers.txt
status=0
build/bin/Kivo >"$output" 2>&1 || status=$?
exit $status
