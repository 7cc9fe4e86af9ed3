#!/usr/bin/env bash
# Installs what the program needs, builds it and starts it. The program's working folder,
# where it keeps its tables and its embedded calculation server, is the folder it is started
# in; this script starts it in ~/.local/share/pu-balance. The first time, it asks in the
# terminal for the first account of the embedded server.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
"$repo/scripts/install-deps.sh"
"$repo/scripts/build.sh"
work="$HOME/.local/share/pu-balance"
mkdir -p "$work"
cd "$work"
"$repo/build/src/pu-admin" ensure-account
exec "$repo/build/src/pu-balance"
