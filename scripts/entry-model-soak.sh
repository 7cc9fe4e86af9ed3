#!/usr/bin/env bash
# Plays N random user sequences (default 3000) of up to 30 steps on each of pu_oh, oh and the
# ratio workspace's curing agent page against the model of the entry boxes, from SEED (default
# the time), and prints the shortest failing sequence as a row of the replay table.
#   scripts/entry-model-soak.sh [N] [SEED] [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
sequences="${1:-3000}"
seed="${2:-$(date +%s)}"
build="${3:-build}"
cmake --build "$build" --target tst_entrymodel >/dev/null
echo "seed $seed, $sequences sequences a screen"
ENTRY_MODEL_SEQUENCES="$sequences" ENTRY_MODEL_SEED="$seed" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  QTEST_FUNCTION_TIMEOUT=86400000 "$build/tests/entrymodel/tst_entrymodel" randomSequences
