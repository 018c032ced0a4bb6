"""Writes a copy of a test set in which only the tests named are selected.

usage: select-tests.py SOURCE.tfx TARGET.tfx [--no-default VARIABLE]... TEST_NAME...
--no-default takes the default away from the prompt of that variable. Everything else of the
file stays byte for byte, so the copy loads as the source does.
"""
import re
import sys

source, target, rest = sys.argv[1], sys.argv[2], sys.argv[3:]
undefaulted = set()
while rest and rest[0] == "--no-default":
    undefaulted.add(rest[1])
    rest = rest[2:]
wanted = set(rest)
text = open(source, encoding="utf-8").read()


def undefault(match):
    element = match.group(0)
    if re.search(r'variable="([^"]*)"', element).group(1) not in undefaulted:
        return element
    undefaulted.discard(re.search(r'variable="([^"]*)"', element).group(1))
    return re.sub(r'\s*default="[^"]*"', "", element)


text = re.sub(r"<prompt\b[^>]*/>", undefault, text)
found = set()


def choose(match):
    element = match.group(0)
    name = re.search(r'testname="([^"]*)"', element).group(1)
    chosen = name in wanted
    if chosen:
        found.add(name)
    return re.sub(r'select="(true|false)"', 'select="%s"' % ("true" if chosen else "false"),
                  element)


text = re.sub(r"<test\b[^>]*/>", choose, text)
missing = (wanted - found) | undefaulted
if missing:
    sys.exit("not in %s: %s" % (source, ", ".join(sorted(missing))))
open(target, "w", encoding="utf-8").write(text)
