#!/usr/bin/env bash
# kivo-run against the simulated radio through tools/run-headless.sh, the README's command, on five
# tests of the default set named with --tests: the compliant radio passes (exit 0), the tests are
# listed first, its JUnit report reads with Debian's JUnit reader and log-full.txt keeps the lines
# log.txt's filter leaves out; a fault gives exit 1 with its reason and the test's own lines in the
# JUnit failure (--exclude leaving one test out); --tests naming nothing, a prompt with neither
# --set nor a default, and a prompt that needs a name answered with an empty value each refuse the
# start (exit 3) naming every cause; a SIGINT ends the run after the test under way with its
# reports written (exit 2); a fault name the radio does not know and no radio at the naming
# address each give exit 3 with a line naming the cause.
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

set=$KIVO_FS_DIRECTORY/XML/SCA_2_2_2.tfx
short='^(DomainManager Naming Service Register|DomainManager identifier Attribute|DeviceManager identifier Attribute|Device compositeDevice Attribute|DomainManager installApplication ApplicationAlreadyInstalled)$'
# copy_set SOURCE TARGET [VARIABLE | +TEST]...: a copy of the set whose prompts of these variables
# have no default (and so no answer) and in which these tests are selected, the rest byte for byte.
copy_set() {
  "$python" - "$@" <<'PYTHON'
import re, sys
source, target = sys.argv[1], sys.argv[2]
variables = {a for a in sys.argv[3:] if not a.startswith("+")}
tests = {a[1:] for a in sys.argv[3:] if a.startswith("+")}
def undefault(match):
    element = match.group(0)
    if re.search(r'variable="([^"]*)"', element).group(1) not in variables:
        return element
    return re.sub(r'\s*default="[^"]*"', "", element)
def select(match):
    element = match.group(0)
    if re.search(r'testname="([^"]*)"', element).group(1) not in tests:
        return element
    return re.sub(r'select="(true|false)"', 'select="true"', element)
text = re.sub(r"<prompt\b[^>]*/>", undefault, open(source, encoding="utf-8").read())
open(target, "w", encoding="utf-8").write(re.sub(r"<test\b[^>]*/>", select, text))
PYTHON
}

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

run compliant 0 --tests "$short"
holds compliant "kivo-run: 5 of the tests $set selects, named by --tests"
holds compliant "  Read-only Tests/Device: Device compositeDevice Attribute"
holds compliant "[5/5] "
holds compliant "exit 0: every selected test passed (5)"
# The compliant radio's devices end the run as they began it: no census line.
! grep -q "Devices the run leaves" "$work/compliant.out" || fail "compliant: a device left otherwise"
# The station's file servant traces what the radio reads of it, to a file of its own.
! grep -q "^Kivo_File" "$work/compliant.out" || fail "compliant: servant traces among the lines"
grep -q "^Kivo_File" "$work/compliant/kivo-run-output.txt" || fail "compliant: no servant trace kept"
"$python" "$here/check-junit.py" "$work/compliant/junit.xml" cases=5 passed=5 skipped=0 \
  "property=Device compositeDevice Attribute:OE0404=PASSED" \
  "property=Device compositeDevice Attribute:OE0729=UNTESTED"
for report in log.txt test_log.rtf test_req.rtf; do
  [ -s "$work/compliant/$report" ] || fail "compliant: no $report"
done
# The line that says why a requirement got no verdict reaches log.txt at Kivo's default filter,
# which leaves the INF lines to the whole log.
grep -q "Requirements with no verdict: OE0729 (not applicable" "$work/compliant/log.txt" ||
  fail "compliant: log.txt does not say why OE0729 got no verdict"
! grep -q " INF: " "$work/compliant/log.txt" || fail "compliant: log.txt holds INF lines"
grep -q " INF: " "$work/compliant/log-full.txt" || fail "compliant: log-full.txt holds no INF line"
grep -q "Requirements with no verdict: OE0729" "$work/compliant/log-full.txt" ||
  fail "compliant: log-full.txt lacks a line log.txt holds"

# The identifier's test fails it, and the installation test, which looks for the domain's log
# records under the DMD's id, finds it wrong too (a secondary verdict).
run fault 1 --fault identifierNotDmdId --tests "$short" --exclude compositeDevice
holds fault "kivo-run: 4 of the tests"
holds fault "exit 1: a requirement FAILED"
"$python" "$here/check-junit.py" "$work/fault/junit.xml" cases=4 passed=2 \
  "failure=FAILED: OE0214" "failure=identifier doesn't match the DMD" \
  "failure=The test's lines, every level:" "failure=INF: "

run unnamed 3 --tests "no such test"
holds unnamed "exit 3: the run could not start: no test that $set selects is named by --tests \"no such test\""
run badregex 3 --tests "(unclosed"
holds badregex "exit 3: the run could not start: --tests takes a regular expression"

# Two prompts the named tests need lose their defaults; a third, whose test is not named, is
# not asked for. Given with --set, the one left unanswered is the only one named.
# Test XMLUtils, which the set does not select, is selected in the copy.
copy_set "$set" "$work/Prompted.tfx" VAR_DOMAINMANAGER_NAME VAR_XMLUTILS_SCRIPT \
  VAR_FILESYSTEM_MOUNTPOINT "+Test XMLUtils"
prompted_tests='^(DomainManager Naming Service Register|DomainManager identifier Attribute|Test XMLUtils)$'
run prompted 3 "$work/Prompted.tfx" --tests "$prompted_tests"
holds prompted "exit 3: the run could not start: prompts left unanswered"
holds prompted "VAR_DOMAINMANAGER_NAME (Name under which"
holds prompted "VAR_XMLUTILS_SCRIPT (Script of profile getter lines"
! grep -q "VAR_FILESYSTEM_MOUNTPOINT" "$work/prompted.out" || fail "prompted: an unneeded prompt named"
! grep -q "^\[1/" "$work/prompted.out" || fail "prompted: a test ran"
run answered 3 "$work/Prompted.tfx" --tests "$prompted_tests" --set VAR_DOMAINMANAGER_NAME=DomainManager
! grep -q "VAR_DOMAINMANAGER_NAME" "$work/answered.out" || fail "answered: the answered prompt named"
holds answered "VAR_XMLUTILS_SCRIPT"
# A name blanked with --set gives the DomainManager's lookup nothing: refused before any test.
run blanked 3 --tests "$short" --set VAR_DOMAINMANAGER_NAME=
holds blanked "prompt that needs a name, answered with an empty value (give --set): VAR_DOMAINMANAGER_NAME"
! grep -q "^\[1/" "$work/blanked.out" || fail "blanked: a test ran"

# A slow test (its log waits are 10 s at KIVO_WAIT_SCALE 1) shows a progress line at least every
# 10 s; a SIGINT then lets it end and leaves the tests after it unrun (exit 2), reports written.
slow='^(DomainManager Naming Service Register|DomainManager PRODUCER_LOG_LEVEL|DeviceManager identifier Attribute|Device compositeDevice Attribute)$'
status=0
KIVO_WAIT_SCALE=0.3 "$top/tools/run-headless.sh" --tests "$slow" --report-dir "$work/stopped" \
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

# A fault name the radio does not know: its own line says so, not the tail of its usage text.
run typo 3 --fault identifierNotDMDId --tests "$short"
holds typo "exit 3: the simulated radio did not start: simradio: unknown fault identifierNotDMDId"

# No naming service at the address: nothing to run against.
status=0
KIVO_FS_DIRECTORY=$work/station "$build/bin/kivo-run" "$set" --tests "$short" \
  --naming corbaloc:iiop:127.0.0.1:1/NameService --domain SimRadio \
  --report-dir "$work/noradio" >"$work/noradio.out" 2>&1 || status=$?
echo "---- noradio (exit $status)"
cat "$work/noradio.out"
[ "$status" = 3 ] || fail "noradio: exit $status, not 3"
holds noradio "exit 3: the run could not start: nothing answered at the naming address corbaloc:iiop:127.0.0.1:1/NameService: check that the radio runs"
echo "PASS"
