#!/usr/bin/env bash
# Builds GoogleTest for 64-bit Windows from Debian's googletest source with
# Debian's mingw-w64, once per version, kept beside Qt in the same cache.
# Prints the installed prefix on its last line.
set -euo pipefail

cache="${QUORVEL_WINDOWS_CACHE:-$HOME/.cache/quorvel-windows}"
jobs="${QUORVEL_WINDOWS_JOBS:-$(nproc)}"

if ! dpkg-query -W -f='${Status}' googletest 2>/dev/null | grep -q "install ok installed"; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends googletest
fi

version="$(dpkg-query -W -f='${Version}' googletest | sed 's/[-+].*//')"
prefix="$cache/googletest-$version-mingw64"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

toolchain="$(cd "$(dirname "$0")" && pwd)/mingw64.cmake"
build="$cache/googletest-build"
rm -rf "$build" "$prefix"
mkdir -p "$cache"
# Static, so that no test program needs a GoogleTest DLL beside it.
cmake -S /usr/src/googletest -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=OFF >"$cache/googletest-configure.log" 2>&1
cmake --build "$build" --parallel "$jobs" >"$cache/googletest-build.log" 2>&1
cmake --install "$build" >"$cache/googletest-install.log" 2>&1
touch "$prefix/.complete"
rm -rf "$build"
echo "$prefix"
