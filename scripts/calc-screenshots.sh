#!/usr/bin/env bash
# Screenshots of the calculators, in English and in Chinese, taken from the real program under
# Xvfb as a new user walks through them: the PU resin OH and the PU curing agent NCO
# calculators (docs/pu_oh-en.png, docs/pu_oh-report-en.png, the same for pu_nco), then the
# two mixture calculators over the products saved there, their pickers and reports
# (docs/oh-en.png, docs/f1-en.png, docs/oh-report-en.png, the same for nco and f2), and all
# of it again in Chinese (-zh).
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
     "$build/src/pu-admin" --folder . create-account >/dev/null)
}
# The whole walk in one run of the program. When it fails, its steps are shown and the
# screen at the failed step is kept in the build folder.
walk() { # language account
  (cd "$work/$1" &&
   DISPLAY=$display LC_ALL=C.UTF-8 "$tool" "$here/docs" "$1" "$2" shots 2>"$work/$1.log") || {
    cat "$work/$1.log" >&2
    mv "$work/$1/walk-failed.png" "$build/calc-walk-failed-$1.png" 2>/dev/null &&
      echo "the screen at that step: $build/calc-walk-failed-$1.png" >&2
    exit 1
  }
}
account en SHOTEN
account zh SHOTZH
walk en SHOTEN
walk zh SHOTZH
echo "written: docs/{pu_oh,pu_nco,oh,nco}-{en,zh}.png docs/{pu_oh,pu_nco,oh,nco}-report-{en,zh}.png docs/{f1,f2}-{en,zh}.png"
