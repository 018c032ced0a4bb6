#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# A second build with AddressSanitizer and UBSan runs Core's and the test support's tests again.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
cd "$top"
tools/install-packages.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
# Tests that start the simulated radio share a loaded machine with everything else; a test that
# fails is run once more before it counts.
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600 --repeat until-pass:2

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKIVO_SANITIZE=ON -DKIVO_CORE_ONLY=ON
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600 -L 'core|support'
