#!/usr/bin/env bash
# Builds the engine and the command-line host, then runs one example analysis.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target quarn quarn-run
example="${1:-examples/free_head_pile.inp}"
out=build/example-run
mkdir -p "$out"
status=0
build/default/quarn-run "$example" --out "$out" || status=$?
echo "--- run messages ($out) ---"
cat "$out/$(basename "${example%.*}").msg"
exit "$status"
