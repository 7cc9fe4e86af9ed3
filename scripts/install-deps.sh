#!/usr/bin/env bash
# Installs, by Debian package name, what the program needs to build and run;
# with --test also what the test suite and the benchmarks need.
# Runs as root, or through sudo for another user.
set -euo pipefail

runtime=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libqt6svg6
  libqt6sql6-odbc libqt6sql6-sqlite
  unixodbc-dev odbc-postgresql tdsodbc
  libgmp-dev libshp-dev libsodium-dev
  libpq-dev
  fonts-wqy-microhei
)
testing=(
  postgresql libbenchmark-dev
  xvfb xdotool poppler-utils imagemagick
  python3 python3-dbf python3-dbfread
  desktop-file-utils appstream
  clang libclang-rt-14-dev
)

packages=("${runtime[@]}")
[[ "${1:-}" == "--test" ]] && packages+=("${testing[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
if [[ ${#missing[@]} -gt 0 ]]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# psqlODBC's own log files. Debian registers the driver with CommLog=1, and then psqlODBC
# writes /tmp/psqlodbc_<program>_<user><pid>.log for every process that connects. The
# connection string's CommLog=0 covers the session only: at the disconnect the driver takes
# its entry's value back before it logs the end. The entry in odbcinst.ini is the setting that
# counts, so its CommLog and Debug are set to 0 (each time, as a reinstalled package resets them).
odbcinst_ini=$(odbcinst -j 2>/dev/null | sed -n 's/^DRIVERS\.*: *//p')
if [[ -n "$odbcinst_ini" && -f "$odbcinst_ini" ]]; then
  quiet=$(awk '
    /^[ \t]*\[/ { section = $0 }
    section ~ /^[ \t]*\[PostgreSQL (Unicode|ANSI)\]/ && /^[ \t]*(CommLog|Debug)[ \t]*=/ { sub(/=.*/, "=0") }
    { print }' "$odbcinst_ini")
  if [[ "$quiet" != "$(cat "$odbcinst_ini")" ]]; then
    printf '%s\n' "$quiet" | "${sudo_cmd[@]}" tee "$odbcinst_ini" >/dev/null
  fi
fi
