#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, runs every test.
set -euo pipefail
cd "$(dirname "$0")"

scripts/dipendenze.sh

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRENNVALE_SANITIZE=ON -DBRENNVALE_BENCHMARKS=ON
cmake --build build-test
ctest --test-dir build-test --output-on-failure -j"$(nproc)" "$@"
