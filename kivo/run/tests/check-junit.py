"""Reads a JUnit report with Debian's JUnit reader (python3-junitparser) and checks it.

usage: check-junit.py REPORT.xml [EXPECTATION]...
  cases=N               the report holds N test cases
  passed=N              N of them passed
  skipped=N             N of them were skipped
  failure=TEXT          a failure's message or text holds TEXT
  property=CASE:R=S     the case whose name starts with CASE has property R with value S
Prints what it found and exits 1 on the first expectation that does not hold.
"""
import sys

try:
    from junitparser import Error, Failure, JUnitXml, Properties, Skipped
except ImportError as missing:
    sys.exit("FAIL: the JUnit reader cannot be imported (%s): install python3-junitparser, "
             "which packages.txt lists" % missing)

report = JUnitXml.fromfile(sys.argv[1])
cases = [case for suite in report for case in suite]
print("%d cases in %d suites" % (len(cases), len(list(report))))


def results(case, kind):
    return [r for r in case.result if isinstance(r, kind)]


def properties(case):
    found = {}
    for group in case.iterchildren(Properties):
        for prop in group:
            found[prop.name] = prop.value
    return found


def fail(text):
    sys.exit("FAIL: " + text)


for case in cases:
    for error in results(case, Error):
        fail("%s has an error element, which the station never writes" % case.name)
for expectation in sys.argv[2:]:
    key, _, value = expectation.partition("=")
    if key == "cases" and len(cases) != int(value):
        fail("%d cases, not %s" % (len(cases), value))
    elif key == "passed":
        passed = [c.name for c in cases if c.is_passed]
        if len(passed) != int(value):
            fail("%d passed, not %s: %s" % (len(passed), value, passed))
    elif key == "skipped":
        skipped = [c.name for c in cases if results(c, Skipped)]
        if len(skipped) != int(value):
            fail("%d skipped, not %s: %s" % (len(skipped), value, skipped))
    elif key == "failure":
        texts = ["%s %s" % (f.message, f.text or "") for c in cases for f in results(c, Failure)]
        if not any(value in text for text in texts):
            fail("no failure holds %r; the failures: %s" % (value, texts))
    elif key == "property":
        name, _, pair = value.partition(":")
        requirement, _, status = pair.partition("=")
        matching = [c for c in cases if c.name.startswith(name)]
        if not matching:
            fail("no case named %r" % name)
        got = properties(matching[0]).get(requirement)
        if got != status:
            fail("%s: property %s is %r, not %r" % (name, requirement, got, status))
print("ok: " + " ".join(sys.argv[2:]))
