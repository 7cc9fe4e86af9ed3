#!/usr/bin/env bash
# Builds and runs the calc benchmarks (the single-product recalculation, one mixture entry,
# and one mixture entry through the screen) against a throwaway PostgreSQL server.
#   bench/calc/run.sh [BUILD_DIR]   (default: build; figures of record come from an optimised build)
set -e
here=$(dirname "$0")
"$here/../run-with-postgres.sh" calc_bench "$@"
"$here/../run-with-postgres.sh" mixture_screen_bench "$@"
