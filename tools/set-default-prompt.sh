#!/usr/bin/env bash
# Makes Kivo ask each prompt variable once per test set run, so that a run goes on unattended after
# the prompts of its first section; an operator's own choice of prompting, once saved, stays.
# Usage: tools/set-default-prompt.sh SETTINGS.ini
set -euo pipefail
ini=${1:?settings file}
mkdir -p "$(dirname "$ini")"
touch "$ini"
# 1: "Prompt for each variable once per test set run". Settings keep the section name
# percent-encoded, as Qt writes it; the key goes before the blank lines that end its section.
awk -v section='[Test%20Features]' -v wanted='DefaultPrompt=1' '
  function flush() { if (!chosen) print wanted; chosen = 1 }
  function blanks() { for (; pending > 0; pending--) print "" }
  /^\[/ { if (inside) flush(); blanks(); inside = ($0 == section); if (inside) seen = 1; print; next }
  inside && /^[ \t]*$/ { pending++; next }
  inside && /^DefaultPrompt[ \t]*=/ { chosen = 1 }
  { blanks(); print }
  END { if (inside) flush(); else if (!seen) { print section; flush() } blanks() }
' "$ini" > "$ini.new"
mv "$ini.new" "$ini"
