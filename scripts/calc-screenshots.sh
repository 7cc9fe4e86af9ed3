#!/usr/bin/env bash
# Screenshots of the PU resin OH calculator and its report, in English and in Chinese, taken
# from the real program under Xvfb: docs/pu_oh-en.png, docs/pu_oh-zh.png,
# docs/pu_oh-report-en.png, docs/pu_oh-report-zh.png.
#   scripts/calc-screenshots.sh [BUILD_DIR]   (default: build; built with -DPU_BUILD_TESTS=ON)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
cmake --build "$build" --target calc_screenshots pu-admin -j"$(nproc)" >/dev/null
tool="$build/tests/calc/calc_screenshots"
work=$(mktemp -d /tmp/pu-shots.XXXXXX)
display=:77
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
# One fresh working folder per language. pu-admin reads the account, the password twice and
# the language (0 English, 1 Chinese).
shot() { # language account save-name
  mkdir "$work/$1"
  (cd "$work/$1" &&
   printf '%s\nshots\nshots\n%s\n' "$2" "$([[ $1 == zh ]] && echo 1 || echo 0)" |
     "$build/src/pu-admin" create-account >/dev/null &&
   DISPLAY=$display LC_ALL=C.UTF-8 "$tool" "$here/docs/pu_oh-$1" "$2" shots "$3" 2>/dev/null)
}
shot en SHOTEN "Resin A"
shot zh SHOTZH "树脂 A"
# import writes the report shots under the prefix's name: give them the documented names.
mv "$here/docs/pu_oh-en-report.png" "$here/docs/pu_oh-report-en.png"
mv "$here/docs/pu_oh-zh-report.png" "$here/docs/pu_oh-report-zh.png"
echo "written: docs/pu_oh-en.png docs/pu_oh-zh.png docs/pu_oh-report-en.png docs/pu_oh-report-zh.png"
