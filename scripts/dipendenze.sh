#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# and the Italian locale the tests run under. Does nothing when all is there.
# Packages named as arguments are installed too (the fuzzing script's clang).
set -euo pipefail

pacchetti=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n qt6-image-formats-plugins
  qt6-l10n-tools qt6-tools-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  nlohmann-json3-dev libeigen3-dev
  poppler-utils libreoffice-writer-nogui
  fonts-dejavu-core fonts-crosextra-carlito fonts-liberation
  locales xvfb xauth
  "$@"
)

come_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

mancanti=()
for p in "${pacchetti[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    mancanti+=("$p")
  fi
done

if [ "${#mancanti[@]}" -gt 0 ]; then
  echo "Installazione dei pacchetti mancanti: ${mancanti[*]}"
  come_root apt-get update -qq
  come_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
fi

if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$'; then
  echo "Generazione del locale it_IT.UTF-8"
  come_root sed -i 's/^# *\(it_IT.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^it_IT.UTF-8 UTF-8' /etc/locale.gen || echo 'it_IT.UTF-8 UTF-8' | come_root tee -a /etc/locale.gen >/dev/null
  come_root locale-gen >/dev/null
fi

# Node.js runs the EPANET toolkit (npm package epanet-js, version pinned by
# tests/epanet/package-lock.json) with which the tests solve exported .inp files.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "Installazione di Node.js e npm"
  come_root apt-get update -qq
  come_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends nodejs npm
fi

cartella_epanet="$(dirname "$0")/../tests/epanet"
if [ ! -f "$cartella_epanet/node_modules/epanet-js/package.json" ] ||
   [ "$cartella_epanet/package-lock.json" -nt "$cartella_epanet/node_modules/.package-lock.json" ]; then
  echo "Installazione di epanet-js per le prove"
  (cd "$cartella_epanet" && npm ci --no-audit --no-fund --loglevel=error)
fi
