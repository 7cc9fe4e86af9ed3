#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks it with lintian (no errors), unpacks
# it into a scratch root, and starts the unpacked program offscreen up to its login screen,
# in a working folder made by the unpacked launcher, with an account made by the unpacked
# pu-admin from another folder.
#   check-package.sh BUILD SCRATCH
set -euo pipefail
build="$1" scratch="$2"
rm -rf "$scratch"
mkdir -p "$scratch"
(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/pu-balance_*.deb)
lintian --fail-on error --suppress-tags no-manual-page "$deb"
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/pu-balance usr/bin/pu-admin usr/bin/pu-balance-desktop usr/share/applications/com.orvessa.PuBalance.desktop \
         usr/share/metainfo/com.orvessa.PuBalance.metainfo.xml usr/share/pu-balance/sql/sqlserver/01_schema.sql \
         usr/share/doc/pu-balance/sqlserver.md usr/share/doc/pu-balance/copyright; do
  [[ -e "$root/$f" ]] || { echo "not in the package: /$f"; exit 1; }
done
# The package's own version is the project's.
version=$(dpkg-deb -f "$deb" Version)
grep -q "release version=\"$version\"" "$root/usr/share/metainfo/com.orvessa.PuBalance.metainfo.xml" ||
  { echo "the metadata's release is not $version"; exit 1; }
home="$scratch/home"
mkdir -p "$home" "$scratch/elsewhere"
(cd "$scratch/elsewhere" && printf 'ANN\npw\npw\n0\n' | HOME="$home" "$root/usr/bin/pu-admin" create-account >/dev/null)
[[ -f "$home/.local/share/pu-balance/calcserver.sqlite" ]] || { echo "pu-admin did not work in the launcher's folder"; exit 1; }
shown=$(cd / && HOME="$home" QT_QPA_PLATFORM=offscreen PU_MARK_LOGIN_SHOWN=1 timeout 60 "$root/usr/bin/pu-balance-desktop")
[[ "$shown" == "login shown" ]] || { echo "the unpacked program did not reach its login: $shown"; exit 1; }
echo "packaged, lintian-clean, and the unpacked program reaches its login"
