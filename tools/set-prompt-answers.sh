#!/usr/bin/env bash
# Keeps a radio's answers to prompt variables in Kivo's settings ("Prompt Answers"): the prompts of
# every test set Kivo loads then count as answered "only once for all runs", so a run asks nothing
# that the station already knows. Answers the file names replace those kept before; others stay.
# Usage: tools/set-prompt-answers.sh SETTINGS.ini ANSWERS
# ANSWERS holds one VARIABLE=VALUE a line (VAR_ and letters, digits, "_"); blank lines and lines
# starting with "#" are passed over. The value is the rest of the line, kept as it is.
set -euo pipefail
ini=${1:?settings file} answers=${2:?answers file}
[ -r "$answers" ] || { echo "set-prompt-answers: cannot read $answers" >&2; exit 2; }

block=
number=0
while IFS= read -r line || [ -n "$line" ]; do
  number=$((number + 1))
  line=${line%$'\r'}
  case $line in '' | '#'*) continue ;; esac
  variable=${line%%=*}
  if [ "$variable" = "$line" ] || ! [[ $variable =~ ^VAR_[A-Za-z0-9_]+$ ]]; then
    echo "set-prompt-answers: $answers:$number: not VAR_NAME=VALUE: $line" >&2
    exit 2
  fi
  value=${line#*=}
  # Quoted, so that Qt reads a value with a comma or a semicolon as one text.
  value=${value//\\/\\\\}
  value=${value//\"/\\\"}
  block+="$variable=\"$value\""$'\n'
done < "$answers"

mkdir -p "$(dirname "$ini")"
touch "$ini"
# Settings keep the section name percent-encoded, as Qt writes it; new keys go before the blank
# lines that end the section. The values come through the environment, which awk takes as they are.
ANSWERS=$block awk -v section='[Prompt%20Answers]' '
  BEGIN {
    n = split(ENVIRON["ANSWERS"], lines, "\n")
    for (i = 1; i <= n; i++) {
      if (lines[i] == "") continue
      k = lines[i]; sub(/=.*/, "", k)
      if (!(k in want)) order[++count] = k
      want[k] = lines[i]
    }
  }
  function flush(  i) { for (i = 1; i <= count; i++) if (!(order[i] in done)) print want[order[i]] }
  function blanks() { for (; pending > 0; pending--) print "" }
  /^\[/ { if (inside) flush(); blanks(); inside = ($0 == section); if (inside) seen = 1; print; next }
  inside && /^[ \t]*$/ { pending++; next }
  inside { blanks(); k = $0; sub(/=.*/, "", k); if (k in want) { if (!(k in done)) print want[k]; done[k] = 1; next } }
  { print }
  END { if (inside) flush(); else if (!seen && count > 0) { print section; flush() } blanks() }
' "$ini" > "$ini.new"
mv "$ini.new" "$ini"
