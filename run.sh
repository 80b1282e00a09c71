#!/usr/bin/env bash
# Installs what is missing, builds in release mode and starts the program.
set -euo pipefail
cd "$(dirname "$0")"

scripts/dipendenze.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRENNVALE_TESTS=OFF
cmake --build build

if [ -x build/brennvale ]; then
  exec build/brennvale "$@"
fi
echo "Programmi a riga di comando in build/: ls build/brennvale-*"
