#!/usr/bin/env bash
# Installs what is missing, makes a Release build in build/package and turns
# it into a Debian package. The last line of output is the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Shares the compiler cache with the other builds of this and other checkouts.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake --preset package >/dev/null
cmake --build --preset package -j "$(nproc)"
rm -f build/package/quorvel_*.deb
(cd build/package && cpack -G DEB)
debs=(build/package/quorvel_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "cpack made no single package" >&2; exit 1; }
realpath "${debs[0]}"
