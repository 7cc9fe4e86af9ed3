#!/usr/bin/env bash
# Installs what the program needs, builds it and starts it. The program's working folder,
# where it keeps its tables and its embedded calculation server, is the folder it is started
# in; this script starts it in ~/.local/share/pu-balance. On the first start the program itself
# asks for the first account of the embedded server, so no terminal is needed for it.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
"$repo/scripts/install-deps.sh"
"$repo/scripts/build.sh"
work="$HOME/.local/share/pu-balance"
mkdir -p "$work"
cd "$work"
exec "$repo/build/src/pu-balance"
