#!/usr/bin/env bash
# Builds and runs the calc benchmarks (the single-product recalculation, one mixture entry)
# against a throwaway PostgreSQL server.
#   bench/calc/run.sh [BUILD_DIR]   (default: build; figures of record come from an optimised build)
exec "$(dirname "$0")/../run-with-postgres.sh" calc_bench "$@"
