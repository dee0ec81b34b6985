#!/usr/bin/env bash
# The Windows tool's serial line against the simulated unit, end to end: the
# Linux tool serves the unit on a pseudo-terminal, a COM port of the wine
# prefix is mapped to it, and the Windows tool sends, reads the settings and
# finds a port that is not there, as a tuner would on COM9.
# Arguments: the Linux quorvel-cli, the build's wine-run, the Windows
# quorvel-cli.exe, the wine prefix, a folder of its own to work in.
set -euo pipefail

host_cli="$1" wine_run="$2" windows_cli="$3" prefix="$4" work="$5"
rm -rf "$work"
mkdir -p "$work/settings/machine" "$work/settings/user" "$work/docs"
demo="$(dirname "$windows_cli")/../demo/program/"
printf '[General]\nApplicationDocs=%s/docs/\nApplicationPath=%s\nApplicationName=Quorvel\nApplicationVersion=" 1.0"\n' \
  "$work" "$(cd "$demo" && pwd)/" >"$work/settings/machine/quorvel.conf"
printf '[General]\nApplicationLang=0\n' >"$work/settings/user/quorvel.conf"
printf 'motornr = 310\r\ncurve_count = 1\r\nvalve_control = 0\r\ngearing = 0\r\ngear_time = 0\r\nspark = 0\r\nv1 = 0\r\nv2 = 0\r\nv3 = 0\r\nv4 = 0\r\n\r\nactive = curve1\r\ncount = 2 none\r\n0 10.00\r\n16000 25.00\r\n\r\n' >"$work/p.tbp"
printf '{"motor": 310, "curves": 2, "power_jets": 1, "tooth": 42.5}' >"$work/unit.json"

port=9
link="$prefix/dosdevices/com$port"
coproc simulator { exec "$host_cli" simulate --unit-file "$work/unit.json"; }
simulator_pid=$simulator_PID
cleanup() { rm -f "$link"; kill "$simulator_pid" 2>/dev/null || true; }
trap cleanup EXIT
read -r -t 10 device <&"${simulator[0]}"
case "$device" in /dev/pts/*) ;; *) echo "the simulator gave no line: '$device'"; exit 1 ;; esac
ln -sfn "$device" "$link"

failures=0
check() { # what, expected status, expected text on stdout (a part), then the command's arguments
  local what="$1" status="$2" text="$3"
  shift 3
  local out rc=0
  out="$(QUORVEL_SETTINGS_DIR="$work/settings" "$wine_run" "$windows_cli" "$@" 2>&1)" || rc=$?
  out="${out//$'\r'/}"
  if [ "$rc" -ne "$status" ] || [[ "$out" != *"$text"* ]]; then
    echo "FAILED $what: status $rc (wanted $status), output:"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok $what"
  fi
}
check "a send over COM$port" 0 "Done!." send "$work/p.tbp" --port "\\\\.\\COM$port" --reply-timeout 300
check "the unit's settings over COM$port" 0 "Graph Count: 2" settings --port "\\\\.\\COM$port" --reply-timeout 300
check "a verified send" 0 "Done!." send "$work/p.tbp" --verify --port "\\\\.\\COM$port" --reply-timeout 300
# Windows says a missing port is not found; wine that the call is invalid.
check "a port that is not there" 3 "The port \\\\.\\COM8 could not be opened: " settings --port "\\\\.\\COM8" --reply-timeout 300
exit "$failures"
