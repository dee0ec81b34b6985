#!/usr/bin/env bash
# Installs what is missing, builds the whole suite once with AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# A fresh checkout in another folder still hits the compiler cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake --preset test >/dev/null
cmake --build --preset test -j "$(nproc)"
ctest --preset test
