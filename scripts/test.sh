#!/usr/bin/env bash
# Installs what the tests need, builds, and runs the whole suite. CTest's fixtures start a
# throwaway PostgreSQL server on loopback before the tests that need it and stop it after.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
scripts/build.sh -DPU_BUILD_TESTS=ON -DPU_BUILD_BENCH=ON
cd build
ctest --output-on-failure -j"$(nproc)" "$@"
