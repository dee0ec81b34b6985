#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the demo
# installation that the build lays out in build/dev/demo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake --preset dev >/dev/null
cmake --build --preset dev
export QUORVEL_SETTINGS_DIR="$PWD/build/dev/demo/settings"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: set DISPLAY (or run under Xvfb) to see the window." >&2
fi
exec build/dev/src/gui/quorvel "$@"
