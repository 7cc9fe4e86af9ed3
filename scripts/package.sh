#!/usr/bin/env bash
# Builds the Debian package of the program and pu-admin into the repository's top folder:
#   scripts/package.sh          -> pu-balance_VERSION_amd64.deb
# then install it with: sudo apt install ./pu-balance_*.deb
# It builds in build-package/ (optimised, without the tests) from what scripts/install-deps.sh
# installs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB -B "$PWD/.." >/dev/null)
rm -rf _CPack_Packages
ls -1 pu-balance_*.deb
