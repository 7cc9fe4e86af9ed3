#!/usr/bin/env bash
# Builds a benchmark and runs it against a throwaway PostgreSQL server, which it starts and
# stops; the benchmark gets the server's facts file as its argument.
#   bench/run-with-postgres.sh TARGET [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
target=$1
build=${2:-$here/build}
cmake --build "$build" --target "$target" -j"$(nproc)" >/dev/null
type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")
echo "build type: ${type:-none}"
[[ "$type" == Release || "$type" == RelWithDebInfo ]] ||
  echo "warning: an unoptimised build; measure a Release or RelWithDebInfo build" >&2
dir=$(mktemp -d /tmp/pu-bench-pg.XXXXXX)
trap '"$here/scripts/pg-test-server.sh" stop "$dir"' EXIT
"$here/scripts/pg-test-server.sh" start "$dir" >/dev/null
"$(find "$build" -name "$target" -type f -perm -u+x | head -n 1)" "$dir/server.ini"
