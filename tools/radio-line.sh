#!/usr/bin/env bash
# Hands one control line to the simulated radio that run.sh started, and prints its reply: what
# "./run.sh radio LINE" does. The line reaches the radio as it is, as data; no shell reads it.
# Usage: tools/radio-line.sh RUNDIR LINE...   (RUNDIR: run.sh's files of the running station; the
# words of LINE are joined by single blanks)
set -euo pipefail
run=${1:?run directory}
shift
if [ $# -eq 0 ]; then
  echo "usage: ./run.sh radio LINE   (for example: ./run.sh radio faults)" >&2
  exit 2
fi
line="$*"
if [[ $line == *[$'\n\r']* ]]; then
  echo "radio: a control line is a single line" >&2
  exit 2
fi
pid=$(cat "$run/radio.pid" 2>/dev/null || true)
# A pid file left by a run.sh that was killed may name another program by now.
if [ -z "$pid" ] || [ "$(ps -o comm= -p "$pid" 2>/dev/null)" != simradio-launch ] ||
  [ ! -p "$run/radio-control" ]; then
  echo "radio: no simulated radio of ./run.sh is running for $run" >&2
  exit 1
fi
# One line at a time, so that the first reply after a line is that line's.
exec 9>"$run/radio-control.lock"
flock 9
before=$(wc -l <"$run/radio.log")
# Opened for reading too, so that the open cannot block on a radio that has just ended.
printf '%s\n' "$line" 1<>"$run/radio-control"
# The launcher waits up to 60 s for the radio's reply; a reply counts once its line has ended.
for ((tenths = 0; tenths < 700; tenths++)); do
  if [ "$(wc -l <"$run/radio.log")" -gt "$before" ]; then
    reply=$(sed -n "$((before + 1))p" "$run/radio.log")
    printf '%s\n' "$reply"
    # The radio refused the line ("error ..."): the caller's script learns it from the status.
    case $reply in error*) exit 1 ;; esac
    exit 0
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
echo "radio: no reply to \"$line\"" >&2
exit 1
