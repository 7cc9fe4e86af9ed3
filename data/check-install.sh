#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop reads: the launcher entry
# (desktop-file-validate), the AppStream metadata (appstreamcli), that the entry names the
# installed launcher and icon, and that the launcher starts the program in its working folder.
set -euo pipefail
build="$1" prefix="$2" id="$3"
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
icon="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
for f in "$prefix/bin/pu-balance" "$prefix/bin/pu-admin" "$prefix/bin/pu-balance-desktop" "$desktop" "$metainfo" "$icon"; do
  [[ -e "$f" ]] || { echo "not installed: $f"; exit 1; }
done
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$metainfo"
exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
# The entry was configured for the build's own prefix; its launcher is the installed one.
[[ "$(basename "$exec_line")" == pu-balance-desktop ]] || { echo "Exec is $exec_line"; exit 1; }
grep -qx "Icon=$id" "$desktop" || { echo "Icon is not $id"; exit 1; }
# The launcher runs the installed program in ~/.local/share/pu-balance, which it makes: the
# program's tables appear there. PU_MARK_LOGIN_SHOWN ends the start at the login; the timeout
# ends it wherever else it waits.
home="$prefix/home"
work="$home/.local/share/pu-balance"
mkdir -p "$home"
# An account first (the installed pu-admin, in the same folder), so the start ends at the login.
printf 'ANN\npw\npw\n0\n' | HOME="$home" "$prefix/bin/pu-admin" create-account >/dev/null
shown=$(HOME="$home" QT_QPA_PLATFORM=offscreen PU_MARK_LOGIN_SHOWN=1 timeout 30 "$prefix/bin/pu-balance-desktop" 2>/dev/null || true)
[[ "$shown" == "login shown" ]] || { echo "the installed program did not reach its login: $shown"; exit 1; }
[[ -f "$work/ip.dbf" ]] || { echo "the program did not start in $work"; exit 1; }
# Started by a relative path, from the folder it is installed in, it finds the program too.
shown=$(cd "$prefix/bin" && HOME="$home" QT_QPA_PLATFORM=offscreen PU_MARK_LOGIN_SHOWN=1 timeout 30 ./pu-balance-desktop 2>/dev/null || true)
[[ "$shown" == "login shown" ]] || { echo "the launcher started as ./pu-balance-desktop did not reach the login: $shown"; exit 1; }
echo "installed and valid"
