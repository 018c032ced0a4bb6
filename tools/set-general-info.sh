#!/usr/bin/env bash
# Points Kivo's general information at a radio: sets the UUT context, the naming-service endpoint
# (and its use) and, when the file exists, the test set, in Kivo's settings file. Other values stay.
# Usage: tools/set-general-info.sh SETTINGS.ini CONTEXT ENDPOINT [TESTSET]
set -euo pipefail
ini=${1:?settings file} context=${2:?context} endpoint=${3:?endpoint} testset=${4:-}
mkdir -p "$(dirname "$ini")"
touch "$ini"
values="context=$context"$'\n'"endpoint=$endpoint"$'\n'"fUseEndPoint=1"
if [ -n "$testset" ] && [ -e "$testset" ]; then values+=$'\n'"testSetFilename=$testset"; fi
# Settings keep the section name percent-encoded, as Qt writes it.
awk -v section='[General%20Info]' -v values="$values" '
  BEGIN { n = split(values, pairs, "\n"); for (i = 1; i <= n; i++) { k = pairs[i]; sub(/=.*/, "", k); want[k] = pairs[i] } }
  function flush(  k) { for (k in want) if (!(k in done)) print want[k]; }
  /^\[/ { if (inside) flush(); inside = ($0 == section); if (inside) seen = 1; print; next }
  inside { k = $0; sub(/=.*/, "", k); if (k in want) { print want[k]; done[k] = 1; next } }
  { print }
  END { if (inside) flush(); else if (!seen) { print section; flush() } }
' "$ini" > "$ini.new"
mv "$ini.new" "$ini"
