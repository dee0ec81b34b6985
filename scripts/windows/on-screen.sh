#!/usr/bin/env bash
# Runs a Windows program of the build on a virtual screen with the system's
# own window platform, where the tests otherwise draw off screen: Windows'
# fonts and styles as a user sees them. Its wine-run has a prefix of its
# own, since wine's desktop stays on the screen it started on; it goes with
# the run. Arguments: that wine-run, the program and its arguments.
set -euo pipefail
runner="$1"
shift
export WINEPREFIX
WINEPREFIX="$(dirname "$runner")/wine"
stop() { wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true; }
stop
trap stop EXIT
status=0
env QT_QPA_PLATFORM=windows xvfb-run -a -s "-screen 0 1280x800x24" "$runner" "$@" || status=$?
exit "$status"
