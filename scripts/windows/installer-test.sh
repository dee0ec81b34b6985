#!/usr/bin/env bash
# The Windows installer under wine, as a user would have it: installs
# silently into a prefix of its own, where nothing of the build is on the
# path; the installed tool, reading the installation from the registry, sends
# to the simulated unit over a COM port; the installed program opens its
# window on a virtual screen with a project; the uninstaller takes it all
# away again, its registry keys too; the zip's tool works where it is unpacked.
# Arguments: the installer, the Linux quorvel-cli, the wine-run of that
# prefix, a folder of its own to work in.
set -euo pipefail

installer="$1" host_cli="$2" wine_run="$3" work="$4"
prefix="$(dirname "$wine_run")/wine"
scripts="$(cd "$(dirname "$0")" && pwd)"
if [ ! -f "$installer" ]; then
  echo "no installer at $installer (cpack makes it)"
  exit 1
fi
# Every run installs into a new prefix: an old installation proves nothing.
export WINEPREFIX="$prefix"
wineserver -k 2>/dev/null || true
rm -rf "$prefix" "$work"
mkdir -p "$work"
"$scripts/wine-prefix.sh" "$prefix"

failures=0
report() { # what, whether it held
  if [ "$2" = 0 ]; then echo "ok $1"; else echo "FAILED $1"; failures=$((failures + 1)); fi
}
key='HKLM\Software\quorvel\OrganizationDefaults'
registry() { "$wine_run" reg query "$key" /v "$1" /reg:64 2>/dev/null | tr -d '\r' | grep "$1" || true; }

"$wine_run" "$installer" /S
programs="$prefix/drive_c/Program Files/Quorvel/bin"
held() { "$@" && echo 0 || echo 1; }
report "the installer puts the programs into Program Files" \
  "$(held test -f "$programs/quorvel.exe" -a -f "$programs/quorvel-cli.exe")"
report "the registry names the installed program folder" \
  "$(held grep -qF 'C:\Program Files\Quorvel\share\quorvel\' <<<"$(registry ApplicationPath)")"

# The send over COM9, with the installation read from the registry.
rc=0
INSTALLED=1 bash "$scripts/serial-line-test.sh" "$host_cli" "$wine_run" "$programs/quorvel-cli.exe" \
  "$prefix" "$work/serial-line" || rc=$?
report "the installed tool sends to the simulated unit" "$rc"

# The window, with a project of the demo catalogue's engine 310.
project="$work/Demo.tbp"
printf 'motornr = 310\r\ncurve_count = 1\r\nvalve_control = 0\r\ngearing = 0\r\ngear_time = 0\r\nspark = 0\r\nv1 = 0\r\nv2 = 0\r\nv3 = 0\r\nv4 = 0\r\n\r\nactive = curve1\r\ncount = 2 none\r\n0 10.00\r\n16000 25.00\r\n\r\n' >"$project"
# Wine's desktop belongs to the display of the session that started it;
# the one started without a display (the steps above) goes first.
wineserver -k
wineserver -w
rc=0
# A window of the system's own platform, whatever the tests around use.
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  "$1" "$2" "$3" & sleep 1
  found=1
  # A first start in a new prefix takes half a minute.
  for _ in $(seq 1 120); do
    if xdotool search --name "Demo.tbp" >/dev/null 2>&1; then found=0; break; fi
    sleep 1
  done
  [ "$found" = 0 ] || xwininfo -root -tree | grep -v "has no name"
  wineserver -k
  exit $found' _ "$wine_run" "$programs/quorvel.exe" "Z:${project//\//\\}" || rc=$?
report "the installed program opens its window with the project" "$rc"

"$wine_run" "C:\\Program Files\\Quorvel\\Uninstall.exe" /S
# The uninstaller copies itself away and returns at once; its copy works on.
for _ in $(seq 1 60); do
  [ -e "$programs/quorvel.exe" ] || break
  sleep 1
done
report "the uninstaller removes the programs" "$(held test ! -e "$programs/quorvel.exe")"
report "the uninstaller removes the registry keys" "$(held test -z "$(registry ApplicationPath)")"

# The zip, unpacked, with the registry empty again: the tool finds the
# demo installation through the settings beside it, relative to its folder.
zip="${installer%.exe}.zip"
unzip -q "$zip" -d "$work/portable"
portable="$(ls -d "$work"/portable/*/)"
printf '{"motor": 310, "curves": 2, "power_jets": 1, "tooth": 42.5}' >"$work/unit.json"
rc=0
out="$(cd "$portable" && QUORVEL_SETTINGS_DIR="$portable/settings" "$wine_run" bin/quorvel-cli.exe \
  send "Z:${project//\//\\}" --port sim --unit-file "Z:${work//\//\\}\\unit.json" 2>&1)" || rc=$?
[[ "$out" == *"Done!."* ]] || rc=1
report "the unpacked zip's tool sends with the settings beside it" "$rc"
[ "$rc" = 0 ] || echo "$out"
exit "$failures"
