#!/usr/bin/env bash
# Installs what is missing, builds, prepares a writable station directory and starts Kivo.
# The station directory (KIVO_FS_DIRECTORY, ./station by default) holds the test sets, the
# general-information files, the DTDs, the help pages, log.txt and Err.txt.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
cd "$top"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Kivo is a desktop program and needs a display (DISPLAY is not set)." >&2
  echo "Without one, tools/kivo-screenshot.sh runs it under Xvfb and saves a picture." >&2
  exit 1
fi

tools/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

station=${KIVO_FS_DIRECTORY:-$top/station}
kivo/gui/prepare-station.sh "$station"
export KIVO_FS_DIRECTORY=$station
exec build/bin/Kivo "$@"
