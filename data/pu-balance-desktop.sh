#!/bin/sh
# Starts the program from a desktop launcher. The program keeps its tables in the folder it is
# started in, so it is started in the same working folder as scripts/run.sh and pu-admin use:
# $PU_BALANCE_HOME, else ~/.local/share/pu-balance.
set -e
# The program beside this launcher, found before the working folder is entered: a launcher
# started by a relative path still finds it.
here="$(dirname "$(readlink -f "$0")")"
work="${PU_BALANCE_HOME:-$HOME/.local/share/pu-balance}"
mkdir -p "$work"
cd "$work"
exec "$here/pu-balance" "$@"
