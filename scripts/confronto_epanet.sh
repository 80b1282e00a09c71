#!/usr/bin/env bash
# Whole-process speed against EPANET's command-line runner on the same
# generated networks (not part of ./test.sh, nor of CI: timings need a quiet
# machine). Builds the runner from EPANET's source archive into a cache folder
# once, this program's release build in build-confronto/, generates looped
# networks (one reservoir per 500 nodes, cast-iron pipes) with their .inp
# written by --esporta-inp, then runs both programs alternately and prints
# the median of the CPU-time ratios (user + system time of the whole process)
# and this program's peak memory.
#
#   scripts/confronto_epanet.sh [PROVE]      (default 7 runs of each)
#
# EPANET_SORGENTE names the archive when it is not ../shared/epanet/ beside
# the repository; BRENNVALE_CACHE the cache folder (default
# ~/.cache/brennvale-confronto).
set -euo pipefail
cd "$(dirname "$0")/.."
radice=$(pwd)
prove="${1:-7}"
cache="${BRENNVALE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brennvale-confronto}"

sorgente="${EPANET_SORGENTE:-}"
if [[ -z "$sorgente" ]]; then
  for cartella in ../shared ../../shared; do
    if [[ -f "$cartella/epanet/epanet-2.3-src.tar.gz" ]]; then
      sorgente="$cartella/epanet/epanet-2.3-src.tar.gz"
      break
    fi
  done
fi
if [[ -z "$sorgente" || ! -f "$sorgente" ]]; then
  echo "Archivio dei sorgenti di EPANET non trovato: indicarlo con EPANET_SORGENTE" >&2
  exit 1
fi

# EPANET's runner, built once per archive.
epanet="$cache/epanet/build/bin/runepanet"
if [[ ! -x "$epanet" || "$sorgente" -nt "$epanet" ]]; then
  rm -rf "$cache/epanet" && mkdir -p "$cache/epanet"
  tar -xzf "$sorgente" -C "$cache/epanet"
  cmake -S "$cache/epanet" -B "$cache/epanet/build" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF >/dev/null
  cmake --build "$cache/epanet/build" -j2 --target runepanet >/dev/null
fi

lanciatore=()
if command -v ccache >/dev/null; then lanciatore=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build-confronto -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRENNVALE_GUI=OFF \
  -DBRENNVALE_TESTS=OFF -DBRENNVALE_BENCHMARKS=ON "${lanciatore[@]}" >/dev/null
cmake --build build-confronto --target brennvale-calcola genera-rete >/dev/null

reti="$cache/reti"
mkdir -p "$reti"
for nodi in 2000 5000 10000; do
  if [[ ! -f "$reti/rete$nodi.inp" ]]; then
    build-confronto/benchmarks/genera-rete "$nodi" "$reti/rete$nodi.dri" 7 500
    build-confronto/brennvale-calcola --esporta-inp "$reti/rete$nodi.inp" "$reti/rete$nodi.dri"
  fi
done

# Alternating runs (which program goes first changes every round), CPU time
# of each child from wait4, the median of the per-round ratios.
python3 - "$prove" "$epanet" "$radice/build-confronto/brennvale-calcola" "$reti" <<'PYTHON'
import os, statistics, subprocess, sys

prove, epanet, calcola, reti = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]

def esegui(comando, uscita):
    with open(uscita, "wb") as out, open(os.devnull, "wb") as err:
        p = subprocess.Popen(comando, stdout=out, stderr=err)
        _, stato, uso = os.wait4(p.pid, 0)
    if os.waitstatus_to_exitcode(stato) != 0:
        sys.exit(f"{comando[0]} è uscito con stato {stato}")
    return uso.ru_utime + uso.ru_stime, uso.ru_maxrss / 1024

casi = [(n, "--json", ["--json"]) for n in (2000, 5000, 10000)]
casi.append((2000, "listato", []))
print(f"{'nodi':>6} {'modo':>8} {'EPANET':>9} {'Brennvale':>10} {'rapporto':>9} {'memoria':>8}")
for nodi, modo, opzioni in casi:
    dri, inp = f"{reti}/rete{nodi}.dri", f"{reti}/rete{nodi}.inp"
    rpt, lst = f"{reti}/rete{nodi}.rpt", f"{reti}/rete{nodi}.uscita"
    tempi_e, tempi_b, rapporti, memoria = [], [], [], 0.0
    for prova in range(prove):
        ordine = [0, 1] if prova % 2 == 0 else [1, 0]
        risultati = {}
        for quale in ordine:
            if quale == 0:
                risultati[0] = esegui([epanet, inp, rpt], os.devnull)
            else:
                risultati[1] = esegui([calcola, *opzioni, dri], lst)
        tempi_e.append(risultati[0][0])
        tempi_b.append(risultati[1][0])
        rapporti.append(risultati[1][0] / risultati[0][0])
        memoria = max(memoria, risultati[1][1])
    print(f"{nodi:>6} {modo:>8} {statistics.median(tempi_e) * 1000:>7.0f}ms "
          f"{statistics.median(tempi_b) * 1000:>8.0f}ms {statistics.median(rapporti):>8.2f}x "
          f"{memoria:>6.0f}MB")
PYTHON
