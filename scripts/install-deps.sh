#!/usr/bin/env bash
# Installs, by Debian package name, what the program needs to build and run;
# with --test also what the test suite and the benchmarks need.
# Runs as root, or through sudo for another user.
set -euo pipefail

runtime=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libqt6svg6
  qt6-charts-dev libqt6opengl6-dev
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
  desktop-file-utils appstream lintian
  clang libclang-rt-14-dev
)

packages=("${runtime[@]}")
[[ "${1:-}" == "--test" ]] && packages+=("${testing[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# Node and npm for the T-SQL grammar check, from Debian unless the machine has them already
# (a Node of its own brings its npm).
if [[ "${1:-}" == "--test" ]] && ! command -v npm >/dev/null; then
  missing+=(nodejs npm)
fi

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
# The tests start a PostgreSQL server of their own: installing the server must not create and
# start the machine's own cluster (postgresql-common's createcluster.d, before the install).
if [[ " ${missing[*]} " == *" postgresql "* && ! -d /etc/postgresql ]]; then
  "${sudo_cmd[@]}" mkdir -p /etc/postgresql-common/createcluster.d
  printf 'create_main_cluster = false\n' |
    "${sudo_cmd[@]}" tee /etc/postgresql-common/createcluster.d/pu-balance-no-main-cluster.conf >/dev/null
fi

if [[ ${#missing[@]} -gt 0 ]]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
