#!/usr/bin/env bash
# Fuzzing campaign with clang's libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, over one of two paths:
#   calcolo  network file -> document -> calculation -> JSON
#   inp      EPANET file -> import -> export -> import -> calculation
# Not part of ./test.sh. Installs clang and its runtime when missing.
#
#   scripts/fuzz.sh [SECONDI] [calcolo|inp]     (default 3600 s: one hour, calcolo)
#
# Findings are written to build-fuzz/trovati/<percorso>/; copy each once
# mended into tests/data/fuzz/ (network files) or tests/data/fuzz_inp/
# (EPANET files), and test_fuzz_regressioni replays it in the normal suite.
set -euo pipefail
cd "$(dirname "$0")/.."
secondi="${1:-3600}"
percorso="${2:-calcolo}"
case "$percorso" in
  calcolo) semi=(esempi/*.dri tests/data/fuzz/*) ;;
  inp) semi=(tests/data/*.inp tests/data/fuzz_inp/*) ;;
  *) echo "percorso sconosciuto: $percorso (calcolo o inp)" >&2; exit 2 ;;
esac

scripts/dipendenze.sh clang libclang-rt-14-dev

lanciatore=()
if command -v ccache >/dev/null; then lanciatore=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DBRENNVALE_SANITIZE=ON -DBRENNVALE_FUZZ=ON -DBRENNVALE_GUI=OFF -DBRENNVALE_TESTS=OFF \
  "${lanciatore[@]}"
nice cmake --build build-fuzz --target "fuzz_$percorso"

mkdir -p "build-fuzz/corpus/$percorso" "build-fuzz/trovati/$percorso"
cp "${semi[@]}" "build-fuzz/corpus/$percorso/"

# One process on one core, at low priority; inputs up to 64 KB, and any
# sample slower than 10 s or above 2 GB of memory counts as a finding.
exec nice "build-fuzz/fuzz/fuzz_$percorso" -max_total_time="$secondi" -max_len=65536 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/trovati/$percorso/" \
  "build-fuzz/corpus/$percorso"
