#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the core
# and window tests, then the core tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzzer over every page for a minute.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"
QT_QPA_PLATFORM=offscreen ./build/tarnwick_bench --quick >/dev/null  # smoke run; figures not checked
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_GUI=OFF -DTARNWICK_SANITIZE=ON >/dev/null
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
./scripts/fuzz.sh 60
