#!/usr/bin/env bash
# Builds and runs the recalculation benchmark against a throwaway PostgreSQL server.
#   bench/calc/run.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
cmake --build "$build" --target calc_bench -j"$(nproc)" >/dev/null
dir=$(mktemp -d /tmp/pu-bench-calc.XXXXXX)
trap '"$here/scripts/pg-test-server.sh" stop "$dir"' EXIT
"$here/scripts/pg-test-server.sh" start "$dir" >/dev/null
"$(find "$build" -name calc_bench -type f -perm -u+x | head -n 1)" "$dir/server.ini"
