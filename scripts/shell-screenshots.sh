#!/usr/bin/env bash
# Screenshots of the login screen and the main menu in English and in Chinese, taken from the
# real program under Xvfb: docs/login.png, docs/menu-en.png, docs/menu-zh.png.
#   scripts/shell-screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
cmake --build "$build" --target pu-balance pu-admin -j"$(nproc)" >/dev/null
work=$(mktemp -d /tmp/pu-shell-shots.XXXXXX)
display=:78
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display LC_ALL=C.UTF-8
cd "$work"
# Two accounts of the embedded server: one English, one Chinese (account, password twice, language).
printf 'SHOTEN\nshots\nshots\n0\n' | "$build/src/pu-admin" --folder . create-account >/dev/null
printf 'SHOTZH\nshots\nshots\n1\n' | "$build/src/pu-admin" --folder . create-account >/dev/null
xdotool mousemove 5 5

login() { # account
  xdotool type --delay 30 "$1"
  xdotool key Return
  xdotool type --delay 30 shots
  xdotool key Return
  sleep 2.5
}

"$build/src/pu-balance" &
program=$!
sleep 2
import -window root "$here/docs/login.png"
login SHOTEN
import -window root "$here/docs/menu-en.png"
kill "$program"; wait "$program" 2>/dev/null || true

"$build/src/pu-balance" &
program=$!
sleep 2
login SHOTZH
import -window root "$here/docs/menu-zh.png"
kill "$program"; wait "$program" 2>/dev/null || true
