#!/usr/bin/env bash
# Screenshots of the PU resin OH and the PU curing agent NCO calculators and their reports, in
# English and in Chinese, taken from the real program under Xvfb: docs/pu_oh-en.png,
# docs/pu_oh-zh.png, docs/pu_oh-report-en.png, docs/pu_oh-report-zh.png and the same four
# for pu_nco.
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
# One fresh working folder and account per language. pu-admin reads the account, the password
# twice and the language (0 English, 1 Chinese).
account() { # language account
  mkdir "$work/$1"
  (cd "$work/$1" &&
   printf '%s\nshots\nshots\n%s\n' "$2" "$([[ $1 == zh ]] && echo 1 || echo 0)" |
     "$build/src/pu-admin" create-account >/dev/null)
}
# The worked example of a calculator, saved, loaded back and reported.
shot() { # language account screen save-name menu-item box value manager
  (cd "$work/$1" &&
   DISPLAY=$display LC_ALL=C.UTF-8 "$tool" "$here/docs/$3-$1" "$2" shots "$4" "$5" "$3" "$6" "$7" "$8" 2>/dev/null)
  # import writes the report shot under the prefix's name: give it the documented name.
  mv "$here/docs/$3-$1-report.png" "$here/docs/$3-report-$1.png"
}
account en SHOTEN
account zh SHOTZH
shot en SHOTEN pu_oh "Resin A" C101 ohvalue 100 formula1
shot zh SHOTZH pu_oh "树脂 A" C101 ohvalue 100 formula1
shot en SHOTEN pu_nco "Hardener A" C102 nco_per 20 formula2
shot zh SHOTZH pu_nco "固化剂 A" C102 nco_per 20 formula2
echo "written: docs/pu_{oh,nco}-{en,zh}.png docs/pu_{oh,nco}-report-{en,zh}.png"
