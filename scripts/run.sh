#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the demo
# installation that the build lays out in build/dev/demo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
export QUORVEL_SETTINGS_DIR="$PWD/build/dev/demo/settings"
# The window comes with a later step; until then the command-line tool shows
# the demo installation's engine catalogue.
exec build/dev/src/cli/quorvel-cli catalogue list build/dev/demo/program/Quorvel.eHmd "$@"
