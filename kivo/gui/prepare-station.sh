#!/usr/bin/env bash
# Fills a station directory with what Kivo reads: XML test sets and general-information files,
# their DTDs, the SCA 2.2.2 DTDs, the test times the station ships and the help pages. Files the
# operator may have changed (test sets, .gix) are copied only when missing; DTDs, times and help
# pages are always refreshed.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
station=${1:?usage: prepare-station.sh DIRECTORY}
mkdir -p "$station/XML/dtd/2_2_2" "$station/help"

copy_missing() {  # copy_missing SOURCE_DIR PATTERN TARGET_DIR
  local f
  for f in "$1"/$2; do
    [ -e "$f" ] || continue
    [ -e "$3/$(basename "$f")" ] || cp "$f" "$3/"
  done
}

for dir in kivo/XML zel2_2_2/XML; do
  [ -d "$top/$dir" ] || continue
  copy_missing "$top/$dir" "*.tfx" "$station/XML"
  copy_missing "$top/$dir" "*.gix" "$station/XML"
  for f in "$top/$dir"/*.dtd "$top/$dir"/*.times; do [ -e "$f" ] && cp "$f" "$station/XML/"; done
done
if [ -d "$top/zel2_2_2/XML/dtd/2_2_2" ]; then
  cp -r "$top/zel2_2_2/XML/dtd/2_2_2/." "$station/XML/dtd/2_2_2/"
fi
cp "$top"/kivo/help/*.htm* "$station/help/"
# The master of the file the FileManager open test opens through the station's own file system,
# kept with the station's own files, which no radio can change.
if [ -d "$top/zel2_2_2/XML/FileManagerTest" ]; then
  mkdir -p "$station/XML/FileManagerTest"
  cp "$top/zel2_2_2/XML/FileManagerTest/kivo_file" "$station/XML/FileManagerTest/"
fi
# The station's share of the radio's test data: the profiles the tests install or register from
# the station (the waveform, the test applications, the devices with their broken variants).
for share in station applications registration; do
  if [ -d "$top/simradio/data/$share" ]; then
    cp -rn "$top/simradio/data/$share/." "$station/"
  fi
done
# The component program the station ships for the radio to run on its pseudo devices, a product of
# the build: it takes the place of the stand-ins the radio's own tests keep under the same names.
build=${KIVO_BUILD_DIR:-$top/build}
if [ -x "$build/station-programs/KivoTestComponent" ]; then
  mkdir -p "$station/Zel2_2_2/DomainManagerXML"
  for program in kivoValidDeviceComponent.exe kivoValidComponent.exe; do
    cp -f "$build/station-programs/KivoTestComponent" "$station/Zel2_2_2/DomainManagerXML/$program"
  done
fi
