#!/usr/bin/env bash
# Builds the fuzzer over every page's calculation (clang, with AddressSanitizer
# and UndefinedBehaviorSanitizer) in build-fuzz and runs it for a bounded
# time: $1 seconds, 60 by default. A finding (a crash, a sanitizer report, a
# hang, a leak, a loop past 10,000 passes, a failed page check) fails the run
# and leaves its input in build-fuzz/findings/: record it in fuzz/regressions/
# (see the README there). New inputs the fuzzer finds stay in
# build-fuzz/corpus for the next run; the committed seeds stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARNWICK_GUI=OFF -DTARNWICK_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzz_pages
mkdir -p build-fuzz/corpus build-fuzz/findings
# Keep the working corpus small: past 3000 inputs, keep only those that add
# coverage.
if [ "$(find build-fuzz/corpus -type f | wc -l)" -gt 3000 ]; then
    rm -rf build-fuzz/corpus.min && mkdir build-fuzz/corpus.min
    ./build-fuzz/fuzz_pages -merge=1 -timeout=10 -rss_limit_mb=2048 build-fuzz/corpus.min build-fuzz/corpus         2>build-fuzz/merge.log
    rm -rf build-fuzz/corpus && mv build-fuzz/corpus.min build-fuzz/corpus
fi
start=$SECONDS
status=0
UBSAN_OPTIONS=print_stacktrace=1 ./build-fuzz/fuzz_pages \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/findings/ \
    build-fuzz/corpus fuzz/corpus 2>build-fuzz/fuzz.log || status=$?
grep -E '^(stat::|Done )' build-fuzz/fuzz.log || true
echo "fuzzing took $((SECONDS - start)) s (log: build-fuzz/fuzz.log)"
if [ "$status" -ne 0 ]; then
    tail -n 60 build-fuzz/fuzz.log
    echo "fuzzer finding: see build-fuzz/findings/ and fuzz/regressions/README.md" >&2
    exit "$status"
fi
