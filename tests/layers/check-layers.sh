#!/usr/bin/env bash
# check-layers.sh BUILD CONTROL PROBE...: each PROBE ("target|header") must fail to compile for
# want of its header; CONTROL must compile.
set -uo pipefail
build=$1 control=$2
shift 2
status=0
target=${control%%|*}
if ! out=$(cmake --build "$build" --target "$target" 2>&1); then
  echo "FAIL: the control $target (${control#*|}) does not compile:"; echo "$out" | tail -5; status=1
fi
for probe in "$@"; do
  target=${probe%%|*} header=${probe#*|}
  if out=$(cmake --build "$build" --target "$target" 2>&1); then
    echo "FAIL: $target includes $header, a header above its layer"; status=1
  elif ! grep -q "$header: No such file or directory" <<<"$out"; then
    echo "FAIL: $target did not compile, but not for want of $header:"; echo "$out" | tail -5; status=1
  else
    echo "ok: $target cannot include $header"
  fi
done
exit $status
