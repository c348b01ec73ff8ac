#!/usr/bin/env bash
# Builds the engine and the command-line host (CMake, Ninja and a C++ compiler
# only: no test libraries), then runs one example analysis.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --engine
cmake --preset release >/dev/null
cmake --build --preset release
example="${1:-examples/free_head_pile.inp}"
out=build/example-run
mkdir -p "$out"
status=0
build/release/quarn-run "$example" --out "$out" || status=$?
echo "--- run messages ($out) ---"
cat "$out/$(basename "${example%.*}").msg"
exit "$status"
