#!/usr/bin/env bash
# Times whole quarn-run processes on the study pile of bench/data/pile12_si.inp
# with hyperfine, beside a `true` process for the floor, and prints the page
# faults of one run of each: the pile with elastic bending stiffness (the file
# without its "ComputeEIOnly NO" line) and as it stands (nonlinear bending
# stiffness). Builds the default preset first when quarn-run is missing.
#
#   scripts/bench-process.sh [BUILD_DIR]      (default build/default)
set -euo pipefail
Source_Dir=$(cd "$(dirname "$0")/.." && pwd)
Build=$(realpath "${1:-$Source_Dir/build/default}")

missing=()
for p in hyperfine time; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update
  $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
if [ ! -x "$Build/quarn-run" ]; then
  (cd "$Source_Dir" && cmake --preset default && cmake --build --preset default -j 4 --target quarn-run)
fi

Work=$(mktemp -d "${TMPDIR:-/tmp}/quarn_bench_process.XXXXXX")
trap 'rm -rf "$Work"' EXIT
cp "$Source_Dir/bench/data/pile12_si.inp" "$Work/"
grep -v '^ComputeEIOnly NO$' "$Source_Dir/bench/data/pile12_si.inp" > "$Work/elastic.inp"
cd "$Work"

echo "Machine load: $(uptime)"
# The pile ends with a warning (exit status 1), hence -i.
hyperfine -N -i --warmup 20 --runs "${QUARN_BENCH_RUNS:-300}" \
  "$Build/quarn-run elastic.inp" "$Build/quarn-run pile12_si.inp" "true"

for input in elastic.inp pile12_si.inp; do
  echo
  echo "Page faults of one quarn-run process on $input:"
  # The run's exit status is that of the pile (1: warnings), not a failure here.
  { /usr/bin/time -v "$Build/quarn-run" "$input" 2>&1 >/dev/null || true; } |
    grep -E "page faults|Maximum resident|Elapsed"
done
