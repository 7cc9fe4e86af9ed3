#!/usr/bin/env bash
# Installs what the tests need, builds, and runs the whole suite. CTest's fixtures start a
# throwaway PostgreSQL server on loopback before the tests that need it and stop it after.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
scripts/build.sh -DPU_BUILD_TESTS=ON -DPU_BUILD_BENCH=ON
# The one-definition check: every library linked in whole under link-time optimisation, so a
# type defined differently in two places fails here (CMakeLists.txt, PU_ODR_CHECK).
cmake -S . -B build-odr -DPU_ODR_CHECK=ON >/dev/null
cmake --build build-odr -j"$(nproc)" --target pu-odr-check
cd build
ctest --output-on-failure -j"$(nproc)" "$@"
