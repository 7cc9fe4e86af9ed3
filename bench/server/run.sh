#!/usr/bin/env bash
# Builds and runs the server round-trip benchmark against a throwaway PostgreSQL server.
#   bench/server/run.sh [BUILD_DIR]   (default: build; an optimized build gives the figures of record)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
cmake --build "$build" --target server_bench -j"$(nproc)" >/dev/null
# Our side of the call is compiled code of this build; the layers under it are the system's
# optimized libraries. Figures of record come from an optimized build.
type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
case "$type" in
  Release|RelWithDebInfo|MinSizeRel) echo "build type: $type" ;;
  *) echo "build type: ${type:-none} (unoptimized; configure with -DCMAKE_BUILD_TYPE=Release for figures of record)" ;;
esac
dir=$(mktemp -d /tmp/pu-bench-pg.XXXXXX)
trap '"$here/scripts/pg-test-server.sh" stop "$dir"' EXIT
"$here/scripts/pg-test-server.sh" start "$dir" >/dev/null
"$(find "$build" -name server_bench -type f -perm -u+x | head -n 1)" "$dir/server.ini"
