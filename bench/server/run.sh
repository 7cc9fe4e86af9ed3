#!/usr/bin/env bash
# Builds and runs the server round-trip benchmark against a throwaway PostgreSQL server.
#   bench/server/run.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
cmake --build "$build" --target server_bench -j"$(nproc)" >/dev/null
dir=$(mktemp -d /tmp/pu-bench-pg.XXXXXX)
trap '"$here/scripts/pg-test-server.sh" stop "$dir"' EXIT
"$here/scripts/pg-test-server.sh" start "$dir" >/dev/null
"$(find "$build" -name server_bench -type f -perm -u+x | head -n 1)" "$dir/server.ini"
