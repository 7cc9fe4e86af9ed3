#!/usr/bin/env bash
# Installs what the tests need, builds, and runs the whole suite. CTest's fixtures start a
# throwaway PostgreSQL server on loopback before the tests that need it and stop it after.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test

# The tree is formatted as .clang-format says.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

# The program and its suite, without a warning. (The benchmarks are built where they run.)
scripts/build.sh -DPU_BUILD_TESTS=ON -DPU_BUILD_BENCH=OFF -DPU_WERROR=ON
# The one-definition check: every library linked in whole under link-time optimisation, so a
# type defined differently in two places fails here (CMakeLists.txt, PU_ODR_CHECK).
cmake -S . -B build-odr -DPU_ODR_CHECK=ON >/dev/null
cmake --build build-odr -j"$(nproc)" --target pu-odr-check

# The tables, the calculations and the ratios under AddressSanitizer and
# UndefinedBehaviorSanitizer (Qt's leaks at exit are not ours to report: detect_leaks=0).
sanitized='^(store|store/ui|calc|ratio)$'
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPU_BUILD_TESTS=ON -DPU_BUILD_BENCH=OFF \
  -DPU_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)" --target pu_sanitized_suite

cd build
ctest --output-on-failure -j"$(nproc)" "$@"
cd ../build-asan
ctest --output-on-failure -j"$(nproc)" -L "$sanitized"
