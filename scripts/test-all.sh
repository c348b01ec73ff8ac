#!/usr/bin/env bash
# Builds and runs every test: once optimised, once with AddressSanitizer and UBSan,
# then fuzzes the input file reader for a bounded time (clang, libFuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"
for preset in default asan; do
  echo "=== build and test: $preset ==="
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
echo "=== build and test: fuzz ==="
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz
