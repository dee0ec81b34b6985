#!/usr/bin/env bash
# Makes the wine prefix the Windows programs of a build run in (the first
# argument), once: Liberation fonts as the system's fonts, and no COM port
# mapped to a device of this machine. Wine maps COM1 to /dev/ttyS0 by itself,
# which on these machines is the system console: a program that opens COM1
# there hangs. Tests map a COM port to a pseudo-terminal of their own.
set -euo pipefail

prefix="$1"
if [ -f "$prefix/.quorvel-complete" ]; then
  exit 0
fi
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$prefix"
mkdir -p "$prefix"

# A port named in wine's Ports key is not given to a device wine finds
# itself: every name is taken, the last by a device that is no line at all
# (opening it fails at once), so no device of this machine gets one.
ports="$prefix/ports.reg"
{
  printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Wine\\Ports]\r\n'
  for n in $(seq 1 255); do printf '"COM%d"=""\r\n' "$n"; done
  printf '"COM256"="/dev/null"\r\n'
} >"$ports"

wineboot -i >/dev/null 2>&1
wine regedit /S "$(winepath -w "$ports")" >/dev/null 2>&1
wineserver -w
rm -f "$prefix"/dosdevices/com*

fonts="$prefix/drive_c/windows/Fonts"
mkdir -p "$fonts"
cp /usr/share/fonts/truetype/liberation2/*.ttf "$fonts/"
touch "$prefix/.quorvel-complete"
