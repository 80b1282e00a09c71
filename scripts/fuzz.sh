#!/usr/bin/env bash
# Fuzzing campaign over reading -> document -> calculation -> JSON, with
# clang's libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer.
# Not part of ./test.sh. Installs clang and its runtime when missing.
#
#   scripts/fuzz.sh [SECONDI]     (default 3600: one hour)
#
# Findings are written to build-fuzz/trovati/; copy each into tests/data/fuzz/
# once mended, and test_fuzz_regressioni replays it in the normal suite.
set -euo pipefail
cd "$(dirname "$0")/.."
secondi="${1:-3600}"

scripts/dipendenze.sh clang libclang-rt-14-dev

lanciatore=()
if command -v ccache >/dev/null; then lanciatore=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DBRENNVALE_SANITIZE=ON -DBRENNVALE_FUZZ=ON -DBRENNVALE_GUI=OFF -DBRENNVALE_TESTS=OFF \
  "${lanciatore[@]}"
cmake --build build-fuzz --target fuzz_calcolo

# Seeds: the example networks and the files of the test suite.
mkdir -p build-fuzz/corpus build-fuzz/trovati
cp esempi/*.dri tests/data/fuzz/* build-fuzz/corpus/

# One process on one core, at low priority; inputs up to 64 KB, and any
# sample slower than 10 s or above 2 GB of memory counts as a finding.
exec nice build-fuzz/fuzz/fuzz_calcolo -max_total_time="$secondi" -max_len=65536 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build-fuzz/trovati/ build-fuzz/corpus
