#!/usr/bin/env bash
# kivo-run against the simulated radio through tools/run-headless.sh, the README's command, on a
# short copy of the default test set: the compliant radio passes (exit 0) and its JUnit report
# reads with Debian's JUnit reader; a fault gives exit 1 with its reason in the JUnit failure; a
# prompt with neither --set nor a default refuses the start (exit 3) naming every such prompt; a
# SIGINT ends the run after the test under way with its reports written (exit 2); no radio at the
# naming address gives exit 3.
# Usage: headless-run-test.sh BUILD_DIRECTORY
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
top=$(cd "$(dirname "$0")/../../.." && pwd)
python=/usr/bin/python3
here=$top/kivo/run/tests

fail() { echo "FAIL: $*" >&2; exit 1; }
"$python" -c 'import junitparser' 2>/dev/null ||
  fail "Debian's JUnit reader is missing: apt-get install python3-junitparser (packages.txt lists it)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export KIVO_BUILD_DIR=$build KIVO_SKIP_BUILD=1 KIVO_FS_DIRECTORY=$work/station
export XDG_CONFIG_HOME=$work/config KIVO_WAIT_SCALE=${KIVO_WAIT_SCALE:-0.05}
"$top/kivo/gui/prepare-station.sh" "$KIVO_FS_DIRECTORY"

short=(
  "DomainManager Naming Service Register"
  "DomainManager identifier Attribute"
  "DeviceManager identifier Attribute"
  "Device compositeDevice Attribute"
  "DomainManager installApplication ApplicationAlreadyInstalled"
)
"$python" "$here/select-tests.py" "$KIVO_FS_DIRECTORY/XML/SCA_2_2_2.tfx" "$work/Short.tfx" "${short[@]}"

# run NAME EXPECTED_STATUS [ARGUMENTS]: the output in $work/NAME.out, the reports in $work/NAME.
run() {
  local name=$1 expected=$2 status=0
  shift 2
  "$top/tools/run-headless.sh" "$@" --report-dir "$work/$name" >"$work/$name.out" 2>&1 || status=$?
  echo "---- $name (exit $status)"
  cat "$work/$name.out"
  [ "$status" = "$expected" ] || fail "$name: exit $status, not $expected"
}
holds() { grep -qF -- "$2" "$work/$1.out" || fail "$1: no line holds \"$2\""; }
# child_named PARENT NAME: the process id of PARENT's child called NAME.
child_named() {
  local stat
  for stat in /proc/[0-9]*/stat; do
    read -r pid comm _ parent _ <"$stat" 2>/dev/null || continue
    [ "$parent" = "$1" ] && [ "$comm" = "($2)" ] && { echo "$pid"; return; }
  done
  fail "no process $2 under $1"
}

run compliant 0 "$work/Short.tfx"
holds compliant "[5/5] "
holds compliant "exit 0: every selected test passed (5)"
# The station's file servant traces what the radio reads of it, to a file of its own.
! grep -q "^Kivo_File" "$work/compliant.out" || fail "compliant: servant traces among the lines"
grep -q "^Kivo_File" "$work/compliant/kivo-run-output.txt" || fail "compliant: no servant trace kept"
"$python" "$here/check-junit.py" "$work/compliant/junit.xml" cases=5 passed=5 skipped=0 \
  "property=Device compositeDevice Attribute:OE0404=PASSED" \
  "property=Device compositeDevice Attribute:OE0729=UNTESTED"
for report in log.txt test_log.rtf test_req.rtf; do
  [ -s "$work/compliant/$report" ] || fail "compliant: no $report"
done
# The line that says why a requirement got no verdict reaches log.txt at Kivo's default filter.
grep -q "Requirements with no verdict: OE0729 (not applicable" "$work/compliant/log.txt" ||
  fail "compliant: log.txt does not say why OE0729 got no verdict"

run fault 1 --fault identifierNotDmdId "$work/Short.tfx"
holds fault "exit 1: a requirement FAILED"
"$python" "$here/check-junit.py" "$work/fault/junit.xml" cases=5 passed=3 \
  "failure=FAILED: OE0214" "failure=identifier doesn't match the DMD"

# Two prompts the short set needs lose their defaults; a third, whose test is not selected, is
# not asked for. Given with --set, the one left unanswered is the only one named.
"$python" "$here/select-tests.py" "$KIVO_FS_DIRECTORY/XML/SCA_2_2_2.tfx" "$work/Prompted.tfx" \
  --no-default VAR_DOMAINMANAGER_NAME --no-default VAR_XMLUTILS_SCRIPT \
  --no-default VAR_FILESYSTEM_MOUNTPOINT "${short[@]}" "Test XMLUtils"
run prompted 3 "$work/Prompted.tfx"
holds prompted "exit 3: the run could not start: prompts left unanswered"
holds prompted "VAR_DOMAINMANAGER_NAME (Name under which"
holds prompted "VAR_XMLUTILS_SCRIPT (Script of profile getter lines"
! grep -q "VAR_FILESYSTEM_MOUNTPOINT" "$work/prompted.out" || fail "prompted: an unneeded prompt named"
! grep -q "^\[1/" "$work/prompted.out" || fail "prompted: a test ran"
run answered 3 "$work/Prompted.tfx" --set VAR_DOMAINMANAGER_NAME=DomainManager
! grep -q "VAR_DOMAINMANAGER_NAME" "$work/answered.out" || fail "answered: the answered prompt named"
holds answered "VAR_XMLUTILS_SCRIPT"

# A slow test (its log waits are 10 s at KIVO_WAIT_SCALE 1) shows a progress line at least every
# 10 s; a SIGINT then lets it end and leaves the tests after it unrun (exit 2), reports written.
"$python" "$here/select-tests.py" "$KIVO_FS_DIRECTORY/XML/SCA_2_2_2.tfx" "$work/Slow.tfx" \
  "DomainManager Naming Service Register" "DomainManager PRODUCER_LOG_LEVEL" \
  "DeviceManager identifier Attribute" "Device compositeDevice Attribute"
status=0
KIVO_WAIT_SCALE=0.3 "$top/tools/run-headless.sh" "$work/Slow.tfx" --report-dir "$work/stopped" \
  >"$work/stopped.out" 2>&1 &
script=$!
for _ in $(seq 1 1200); do grep -q "^Test 2 of 4 (DomainManager PRODUCER_LOG_LEVEL), elapsed" \
  "$work/stopped.out" && break; sleep 0.1; done
kill -INT "$(child_named "$script" kivo-run)"
wait "$script" || status=$?
echo "---- stopped (exit $status)"
cat "$work/stopped.out"
[ "$status" = 2 ] || fail "stopped: exit $status, not 2"
holds stopped "Test 2 of 4 (DomainManager PRODUCER_LOG_LEVEL), elapsed"
holds stopped "SIGINT: stopping"
holds stopped "[2/4] Read-only Tests/DomainManager: DomainManager PRODUCER_LOG_LEVEL: status 0x00000000"
! grep -q "^\[3/4\]" "$work/stopped.out" || fail "stopped: the third test ran"
holds stopped "exit 2: no requirement FAILED"
grep -q "Current Test Set run aborted" "$work/stopped/log.txt" || fail "stopped: log.txt does not show the abort"
"$python" "$here/check-junit.py" "$work/stopped/junit.xml" cases=4 passed=2 skipped=2

# No naming service at the address: nothing to run against.
status=0
KIVO_FS_DIRECTORY=$work/station "$build/bin/kivo-run" "$work/Short.tfx" \
  --naming corbaloc:iiop:127.0.0.1:1/NameService --domain SimRadio \
  --report-dir "$work/noradio" >"$work/noradio.out" 2>&1 || status=$?
echo "---- noradio (exit $status)"
cat "$work/noradio.out"
[ "$status" = 3 ] || fail "noradio: exit $status, not 3"
holds noradio "exit 3: the run could not start: the ORB did not start"
echo "PASS"
