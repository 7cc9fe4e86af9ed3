#!/usr/bin/env bash
# Builds and runs the ratio benchmark against a throwaway PostgreSQL server.
#   bench/ratio/run.sh [BUILD_DIR]   (default: build; figures of record come from an optimised build)
exec "$(dirname "$0")/../run-with-postgres.sh" ratio_bench "$@"
