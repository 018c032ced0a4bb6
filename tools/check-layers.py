#!/usr/bin/env python3
"""The test library's includes form layers: the test groups stand on the shared test support, which
stands on the interface wrappers and the station's servants, which stand on the judgement and the
profile XML access. A file includes only its own layer or lower ones, and a test group includes no
other group's file. Prints what breaks that and exits 1; the few includes that go up on purpose are
listed below with their reason.

    tools/check-layers.py [ROOT]
"""
import os
import re
import sys

# Layers, from the ground up.
JUDGEMENT_AND_XML, WRAPPERS, SUPPORT, GROUPS = 1, 2, 3, 4
LAYER_NAMES = {JUDGEMENT_AND_XML: 'judgement and XML access', WRAPPERS: 'wrappers and servants',
               SUPPORT: 'shared test support', GROUPS: 'test groups'}

# The XML access reads the radio's profiles through its FileManager, which the DomainManager's
# wrapper finds and whose reads it judges; the wrappers in turn read profiles through the XML access.
GOING_UP = {
    'XMLUtils/XMLUtilsInterface.cpp': 'reads a profile through DomainManagerInterface::openFile',
    'XMLUtils/DTDUtils.cpp': 'reads the radio\'s DTDs through the DomainManager\'s FileManager',
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def is_test(rel, text):
    return 'TestRegistrar<' in text


def layer(rel, tests):
    top = rel.split('/')[0]
    stem = os.path.splitext(rel)[0]
    if stem in tests:
        return GROUPS
    if top in ('Utils', 'XMLUtils'):
        return JUDGEMENT_AND_XML
    if top in ('wrappers', 'idl'):
        return WRAPPERS
    if top in ('support', 'PiloCommon.h', 'PiloCommon.cpp') or rel.startswith('wf/Utils/'):
        return SUPPORT
    return GROUPS


def group(rel):
    parts = rel.split('/')
    if parts[0] == 'wf' and len(parts) > 2:
        return 'wf/' + parts[1]
    return parts[0]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    library = os.path.join(root, 'zel2_2_2')
    files = {}
    for directory, _, names in os.walk(library):
        relative = os.path.relpath(directory, library)
        if any(part in ('tests', 'bench', 'fuzz', 'programs') for part in relative.split(os.sep)):
            continue
        for name in names:
            if name.endswith(('.h', '.cpp')):
                rel = os.path.normpath(os.path.join(relative, name))
                with open(os.path.join(directory, name), errors='replace') as source:
                    files[rel] = source.read()
    tests = {os.path.splitext(rel)[0] for rel, text in files.items() if is_test(rel, text)}

    broken = []
    for rel, text in sorted(files.items()):
        own = layer(rel, tests)
        for included in INCLUDE.findall(text):
            if included not in files:
                beside = os.path.normpath(os.path.join(os.path.dirname(rel), included))
                if beside not in files:
                    continue  # Core, the IDL stubs, the system's headers
                included = beside
            theirs = layer(included, tests)
            if theirs > own and rel not in GOING_UP:
                broken.append(f'{rel} ({LAYER_NAMES[own]}) includes {included} '
                              f'({LAYER_NAMES[theirs]})')
            if own == GROUPS and theirs == GROUPS and group(rel) != group(included):
                broken.append(f'{rel} (group {group(rel)}) includes {included} '
                              f'(group {group(included)})')
    for line in broken:
        print(line)
    if broken:
        print(f'{len(broken)} includes break the layers')
        return 1
    print(f'{len(files)} files in layers; {len(GOING_UP)} go up on purpose')
    return 0


if __name__ == '__main__':
    sys.exit(main())
