#!/usr/bin/env bash
# Installs every Debian package the build, the program, the tests and the
# Debian package with its checks need; given package names, those instead
# (the Windows build's scripts name theirs).
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=("$@")
[ ${#packages[@]} -gt 0 ] || packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libgl-dev qt6-translations-l10n
  libftdi1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-bin poppler-utils
  dpkg-dev file desktop-file-utils appstream shared-mime-info groff-base
  xvfb xauth imagemagick xdotool
  fonts-liberation2
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
