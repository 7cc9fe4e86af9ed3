#!/usr/bin/env bash
# Builds and runs the team library's load benchmark against a throwaway PostgreSQL server that
# takes the 200 accounts' sessions and the floor's at once.
#   bench/server/library_run.sh [BUILD_DIR]   (default: build; figures of record come from an optimised build)
PU_PG_MAX_CONNECTIONS=450 exec "$(dirname "$0")/../run-with-postgres.sh" library_bench "$@"
