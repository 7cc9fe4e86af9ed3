#!/usr/bin/env bash
# Installs what the program needs, builds it and starts it. The program's working folder,
# where it keeps its tables and its embedded calculation server, is the folder it is started
# in; this script starts it in ~/.local/share/pu-balance (or $PU_BALANCE_HOME). On the first start the program itself
# asks for the first account of the embedded server, so no terminal is needed for it.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
# The program is a desktop window: without a graphical session Qt could only abort.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "scripts/run.sh starts the program's window and needs a graphical session (DISPLAY or" >&2
  echo "WAYLAND_DISPLAY is not set). To install and build only: scripts/install-deps.sh && scripts/build.sh" >&2
  exit 1
fi
"$repo/scripts/install-deps.sh"
"$repo/scripts/build.sh"
work="${PU_BALANCE_HOME:-$HOME/.local/share/pu-balance}"
mkdir -p "$work"
cd "$work"
exec "$repo/build/src/pu-balance"
