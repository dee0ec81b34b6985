#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own source with Debian's
# mingw-w64, once per Qt version: the result is kept outside the checkout
# (QUORVEL_WINDOWS_CACHE, by default ~/.cache/quorvel-windows), so that a
# second run takes seconds. Prints the installed prefix on its last line.
set -euo pipefail

cache="${QUORVEL_WINDOWS_CACHE:-$HOME/.cache/quorvel-windows}"
jobs="${QUORVEL_WINDOWS_JOBS:-$(nproc)}"

packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools
  cmake ninja-build dpkg-dev xz-utils
)
"$(dirname "$0")/../install-deps.sh" "${packages[@]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# The host Qt's version is the version built for Windows: its tools generate the code.
version="$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[-+].*//')"
prefix="$cache/qt-$version-mingw64"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# Debian's source needs a deb-src line for the same archive.
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
  src=/etc/apt/sources.list.d/quorvel-deb-src.sources
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$src" >/dev/null
  $sudo apt-get update -qq
fi

work="$cache/src-$version"
mkdir -p "$work"
if ! ls -d "$work"/qt6-base-*/ >/dev/null 2>&1; then
  (cd "$work" && apt-get source -qq qt6-base)
fi
source_dir="$(ls -d "$work"/qt6-base-*/ | head -1)"

toolchain="$(cd "$(dirname "$0")" && pwd)/mingw64.cmake"
build="$work/build"
# A build that stopped half-way goes on where it stopped. Debian's source
# lacks the Wintab header (its licence forbids changes): no tablet events.
rm -rf "$prefix"
cmake -S "$source_dir" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_direct2d1_1=OFF \
  -DFEATURE_opengl=OFF -DINPUT_opengl=no \
  -DFEATURE_tabletevent=OFF >"$work/configure.log" 2>&1
cmake --build "$build" --parallel "$jobs" >"$work/build.log" 2>&1
cmake --install "$build" >"$work/install.log" 2>&1
touch "$prefix/.complete"
rm -rf "$build"
echo "$prefix"
