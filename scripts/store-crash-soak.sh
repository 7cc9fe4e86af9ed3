#!/usr/bin/env bash
# Kills a child that saves, deletes and compacts a saved-mixture table N times (default 5000)
# at random moments and checks the table after each kill.
#   scripts/store-crash-soak.sh [N] [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-5000}"
build="${2:-build}"
cmake --build "$build" --target tst_StoreCrash store_table_child >/dev/null
PU_STORE_CRASH_ROUNDS="$rounds" "$build/tests/store/tst_StoreCrash"
