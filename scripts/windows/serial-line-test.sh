#!/usr/bin/env bash
# The Windows tool's serial line against the simulated unit, end to end: the
# Linux tool serves the unit on a pseudo-terminal, a COM port of the wine
# prefix is mapped to it, and the Windows tool sends, reads the settings and
# finds a port that is not there, as a tuner would on COM9.
# Arguments: the Linux quorvel-cli, the build's wine-run, the Windows
# quorvel-cli.exe, the wine prefix, a folder of its own to work in.
# INSTALLED=1: the tool is an installed one, which reads the installation
# from the registry; else it gets the build's demo installation.
set -euo pipefail

host_cli="$1" wine_run="$2" windows_cli="$3" prefix="$4" work="$5"
rm -rf "$work"
mkdir -p "$work"
settings=()
if [ -z "${INSTALLED:-}" ]; then
  mkdir -p "$work/settings/machine" "$work/settings/user" "$work/docs"
  demo="$(dirname "$windows_cli")/../demo/program/"
  printf '[General]\nApplicationDocs=%s/docs/\nApplicationPath=%s\nApplicationName=Quorvel\nApplicationVersion=" 1.0"\n' \
    "$work" "$(cd "$demo" && pwd)/" >"$work/settings/machine/quorvel.conf"
  printf '[General]\nApplicationLang=0\n' >"$work/settings/user/quorvel.conf"
  settings=(QUORVEL_SETTINGS_DIR="$work/settings")
fi
printf 'motornr = 310\r\ncurve_count = 1\r\nvalve_control = 0\r\ngearing = 0\r\ngear_time = 0\r\nspark = 0\r\nv1 = 0\r\nv2 = 0\r\nv3 = 0\r\nv4 = 0\r\n\r\nactive = curve1\r\ncount = 2 none\r\n0 10.00\r\n16000 25.00\r\n\r\n' >"$work/p.tbp"
printf '{"motor": 310, "curves": 2, "power_jets": 1, "tooth": 42.5}' >"$work/unit.json"

# Serves the unit (with the simulator's fault options) and maps COM$1 to its line.
declare -a simulators=() links=()
cleanup() {
  rm -f "${links[@]}"
  for pid in "${simulators[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT
serve() {
  local port="$1" device
  shift
  local out="$work/simulator-$port"
  mkfifo "$out"
  "$host_cli" simulate --unit-file "$work/unit.json" "$@" >"$out" &
  simulators+=($!)
  read -r -t 10 device <"$out"
  case "$device" in /dev/pts/*) ;; *) echo "the simulator gave no line: '$device'"; exit 1 ;; esac
  ln -sfn "$device" "$prefix/dosdevices/com$port"
  links+=("$prefix/dosdevices/com$port")
}

failures=0
check() { # what, expected status, expected text (a part of the output), the tool's arguments
  local what="$1" status="$2" text="$3"
  shift 3
  local out rc=0
  out="$(env "${settings[@]}" "$wine_run" "$windows_cli" "$@" 2>&1)" || rc=$?
  out="${out//$'\r'/}"
  if [ "$rc" -ne "$status" ] || [[ "$out" != *"$text"* ]]; then
    echo "FAILED $what: status $rc (wanted $status), output:"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok $what"
  fi
}
com() { echo "\\\\.\\COM$1"; }

serve 9
check "a send over COM9" 0 "Done!." send "$work/p.tbp" --port "$(com 9)" --reply-timeout 300
check "the unit's settings over COM9" 0 "Graph Count: 2" settings --port "$(com 9)" --reply-timeout 300
check "a verified send" 0 "Done!." send "$work/p.tbp" --verify --port "$(com 9)" --reply-timeout 300
# Windows says a missing port is not found; wine that the call is invalid.
check "a port that is not there" 3 "The port $(com 8) could not be opened: " settings --port "$(com 8)" --reply-timeout 300

serve 10 --vanish-after 30
check "a line that goes away" 3 "The device $(com 10) went away." send "$work/p.tbp" --port "$(com 10)" --reply-timeout 300

# A port that another program holds is not checked here: Windows' serial
# driver refuses a second opening, wine's does not.
exit "$failures"
