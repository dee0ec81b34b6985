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

# The system's fonts as on Windows: its dialog font (Segoe UI, 9 pt) and the
# faces programs ask for by name are the Liberation faces, which have the
# widths of Arial, Courier New and Times New Roman and about those of
# Segoe UI. Without them wine draws its dialogs in whatever serif it finds.
logfont() { # LOGFONTW as a registry value: height in pixels (negative: the em), face
  local height="$1" face="$2" hex="" i
  for i in 0 8 16 24; do hex+="$(printf '%02x,' $(((height >> i) & 255)))"; done
  hex+="00,00,00,00,00,00,00,00,00,00,00,00,90,01,00,00," # width, angles; weight 400
  hex+="00,00,00,01,00,00,00,00,"                         # charset DEFAULT
  for ((i = 0; i < 32; i++)); do
    if [ "$i" -lt "${#face}" ]; then hex+="$(printf '%02x,00,' "'${face:$i:1}")"; else hex+="00,00,"; fi
  done
  printf 'hex:%s' "${hex%,}"
}
fonts_reg="$prefix/fonts.reg"
{
  printf 'Windows Registry Editor Version 5.00\r\n\r\n'
  printf '[HKEY_CURRENT_USER\\Control Panel\\Desktop\\WindowMetrics]\r\n'
  for name in MessageFont StatusFont IconFont MenuFont CaptionFont SmCaptionFont; do
    printf '"%s"=%s\r\n' "$name" "$(logfont -12 'Liberation Sans')"
  done
  printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
  for face in 'Segoe UI' Tahoma 'MS Shell Dlg' 'MS Shell Dlg 2' 'MS Sans Serif' Arial; do
    printf '"%s"="Liberation Sans"\r\n' "$face"
  done
  printf '"Courier New"="Liberation Mono"\r\n"Times New Roman"="Liberation Serif"\r\n'
} >"$fonts_reg"

wineboot -i >/dev/null 2>&1
wine regedit /S "$(winepath -w "$ports")" >/dev/null 2>&1
wine regedit /S "$(winepath -w "$fonts_reg")" >/dev/null 2>&1
wineserver -w
rm -f "$prefix"/dosdevices/com*

fonts="$prefix/drive_c/windows/Fonts"
mkdir -p "$fonts"
cp /usr/share/fonts/truetype/liberation2/*.ttf "$fonts/"
touch "$prefix/.quorvel-complete"
