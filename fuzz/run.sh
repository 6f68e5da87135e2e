#!/usr/bin/env bash
# Builds the session fuzzer (fuzz/session_fuzzer.cc says what it checks)
# with clang and libFuzzer (Debian: clang, libclang-rt-14-dev) and runs it,
# seeded with every input of the session fixtures.
# Usage: fuzz/run.sh [seconds]   (default 60; new inputs go to build-fuzz/corpus)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-60}
CXX=clang++ cmake -S . -B build-fuzz -DSTACKDECK_FUZZ=ON -DSTACKDECK_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j --target session_fuzzer
mkdir -p build-fuzz/corpus build-fuzz/seeds
cp tests/fixtures/*.input tests/fixtures/*/*.input build-fuzz/seeds/
build-fuzz/fuzz/session_fuzzer -max_total_time="$seconds" -timeout=5 \
  -rss_limit_mb=1024 -max_len=4096 -print_final_stats=1 \
  build-fuzz/corpus build-fuzz/seeds
