#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
#   scripts/install-deps.sh            engine, host, tests, benchmarks and fuzzer
#   scripts/install-deps.sh --engine   engine and host only (CMake, Ninja, C++ compiler)
set -euo pipefail
packages=(cmake ninja-build g++)
if [ "${1:-}" != "--engine" ]; then
  # gcc and pkg-config: the install test builds a C consumer of the library both
  # ways; python3: the README's Python snippet is run by a test.
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev gcc pkg-config python3)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ] || [ "${QUARN_FORCE_APT:-0}" = 1 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update
  $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${packages[@]}"
fi
