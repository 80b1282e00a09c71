#!/usr/bin/env bash
# The calculation window's test under ThreadSanitizer: the worker thread of
# a run against the interface thread (results handed back, stop requests,
# the event loop left during a run). Not part of ./test.sh.
#
#   scripts/tsan.sh [ARGOMENTI DI GTEST]     e.g. --gtest_filter='*Fermare*'
#
# Qt is not built with the sanitizer, so races it could report wholly inside
# Qt's own threads are suppressed by scripts/tsan.supp, which names them; any
# report in the program's own code fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

lanciatore=()
if command -v ccache >/dev/null; then lanciatore=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread \
  -DBRENNVALE_SANITIZE=OFF -DBRENNVALE_BENCHMARKS=OFF "${lanciatore[@]}"
nice cmake --build build-tsan --target test_tcalcolo

# halt_on_error: the first report ends the run with a failure status.
# die_after_fork=0: the printing tests run pdftotext and pdfinfo as child processes.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 die_after_fork=0 suppressions=$PWD/scripts/tsan.supp"
export QT_QPA_PLATFORM=offscreen
build-tsan/tests/presentation/finestre/test_tcalcolo "$@"
echo "ThreadSanitizer: nessuna segnalazione"
