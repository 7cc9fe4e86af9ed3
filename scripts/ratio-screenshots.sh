#!/usr/bin/env bash
# Screenshots of the ratio workspace (menu item 105) and its results, in English and in
# Chinese, taken from the real program under Xvfb: the worked example typed in, the weight
# ratio with a new ratio of 2 and the volume ratio with a new ratio of 1.5, each with both
# reports, the mixing sheets of both and the weight ratio's ER window. Written to docs/ as
# mix-resin, mix-curing-agent, mix-er, mix_1, mix_report, weight-ratio-report,
# new-weight-ratio-report, mix_2, mix_3, volume-ratio-report, new-volume-ratio-report,
# mixing-sheet, mixing-sheet-report, mixing-sheet-volume, er-range and er-range-report, each
# -en.png and -zh.png.
#   scripts/ratio-screenshots.sh [BUILD_DIR]   (default: build; built with -DPU_BUILD_TESTS=ON)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
cmake --build "$build" --target ratio_screenshots pu-admin -j"$(nproc)" >/dev/null
tool="$build/tests/ratio/ratio_screenshots"
work=$(mktemp -d /tmp/pu-ratio-shots.XXXXXX)
display=:78
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
# One fresh working folder and account per language. pu-admin reads the account, the password
# twice and the language (0 English, 1 Chinese).
account() { # language account
  mkdir "$work/$1"
  (cd "$work/$1" &&
   printf '%s\nshots\nshots\n%s\n' "$2" "$([[ $1 == zh ]] && echo 1 || echo 0)" |
     "$build/src/pu-admin" --folder . create-account >/dev/null)
}
walk() { # language account resin curing-agent
  (cd "$work/$1" && DISPLAY=$display LC_ALL=C.UTF-8 "$tool" "$here/docs" "$1" "$2" shots "$3" "$4")
}
account en SHOTEN
account zh SHOTZH
walk en SHOTEN "Resin A" "Hardener A"
walk zh SHOTZH "树脂 A" "固化剂 A"
echo "written: docs/{mix-resin,mix-curing-agent,mix-er,mix_1,mix_report,mix_2,mix_3}-{en,zh}.png" \
  "docs/{,new-}{weight,volume}-ratio-report-{en,zh}.png" \
  "docs/{mixing-sheet,mixing-sheet-report,mixing-sheet-volume,er-range,er-range-report}-{en,zh}.png"
