#!/usr/bin/env bash
# The Windows build, from Debian alone: installs what is missing, builds Qt
# and GoogleTest for 64-bit Windows once (kept in ~/.cache/quorvel-windows, or
# QUORVEL_WINDOWS_CACHE), cross-builds the program and its tests into
# build/windows, packs the installer and the zip (build/Quorvel-<version>-win64.*)
# and runs every test under wine. `--no-tests` stops after the packing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix googletest
  wine wine64 fonts-liberation2 qt6-translations-l10n
  cmake ninja-build ccache
  nsis xvfb xauth xdotool
)
scripts/install-deps.sh "${packages[@]}"

QUORVEL_WINDOWS_QT="$(scripts/windows/build-qt.sh | tail -1)"
QUORVEL_WINDOWS_GTEST="$(scripts/windows/build-googletest.sh | tail -1)"
export QUORVEL_WINDOWS_QT QUORVEL_WINDOWS_GTEST

# The build itself runs a Windows program (the demo catalogue is scrambled
# by the tool it is built with), so the prefix comes first.
scripts/windows/wine-prefix.sh "$PWD/build/windows/wine"

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
# The Windows serial line is tested against the simulated unit that the
# Linux tool serves: the test suite's, or one built for it.
host_cli="$PWD/build/test/src/cli/quorvel-cli"
if [ ! -x "$host_cli" ]; then
  scripts/install-deps.sh
  cmake --preset dev >/dev/null
  cmake --build --preset dev -j "${QUORVEL_WINDOWS_JOBS:-$(nproc)}" --target quorvel-cli
  host_cli="$PWD/build/dev/src/cli/quorvel-cli"
fi
cmake --preset windows -DQUORVEL_HOST_CLI="$host_cli" >/dev/null
cmake --build --preset windows -j "${QUORVEL_WINDOWS_JOBS:-$(nproc)}"
# The installer and the zip, into build/; the tests install the one.
(cd build/windows && cpack -C Release)
if [ "${1:-}" != "--no-tests" ]; then
  # The test preset runs a failing test program once more: wine has, once in
  # some runs, started a tool that printed nothing and ended with 0. A fault
  # of the program fails both times; the first failure stays in the log.
  ctest --preset windows
fi
