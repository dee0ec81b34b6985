#!/usr/bin/env bash
# Screenshots of the main window in the five languages, with a demo project
# of six curves open, and of Send Data as a bench has it (test mode, a unit's
# number typed), on a virtual X screen.
#   scripts/screenshots.sh [folder]     (default: a new temporary folder)
# SCREEN=1920x1080 picks another screen size, DPI=144 another resolution,
# FULL=1 a window as large as the screen (as maximised; there is no window
# manager);
# QUORVEL_BUILD=build/test uses an existing build instead of building the
# dev preset; QUORVEL_BUILD=build/windows takes the Windows program, run
# under wine with its own window system.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-$(mktemp -d -t quorvel-screenshots.XXXXXX)}"
screen="${SCREEN:-1280x800}"
dpi="${DPI:-96}"
full="${FULL:-}"
build="${QUORVEL_BUILD:-}"
if [ -z "$build" ]; then
  scripts/install-deps.sh
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
  cmake --preset dev >/dev/null
  cmake --build --preset dev
  build=build/dev
fi
program="$PWD/$build/src/gui/quorvel"
run=()
stop='kill $pid'
if [ -x "$build/bin/quorvel.exe" ]; then
  program="$PWD/$build/bin/quorvel.exe"
  run=("$PWD/$build/wine-run")
  # wine-run waits for the program's desktop, which the server's end stops too.
  stop="WINEPREFIX='$PWD/$build/wine' wineserver -k"
fi
demo="$PWD/$build/demo"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d -t quorvel-shots-work.XXXXXX)"
trap 'rm -rf "$work"' EXIT

# Orvik Trail 200 of the demo catalogue: both jets, shift delay, six curves.
project="$work/Trail 200 demo.tbp"
printf '%s\r\n' "motornr = 215" "curve_count = 6" "valve_control = 3" "gearing = 1" \
  "gear_time = 60" "spark = 0" "v1 = 6000" "v2 = 9000" "v3 = 0" "v4 = 0" "w1 = 7000" \
  "w2 = 10000" "w3 = 0" "w4 = 0" "" \
  "active = curve1" "count = 5 12500" "0 8.00" "2000 10.00" "6000 24.00" "11000 30.00" "16000 26.00" "" \
  "active = curve2" "count = 3 none" "0 6.00" "7000 20.00" "16000 22.00" "" \
  "active = curve3" "count = 2 none" "0 4.00" "16000 18.00" "" \
  "active = curve4" "count = 2 none" "0 2.00" "16000 14.00" "" \
  "active = curve5" "count = 2 none" "0 1.00" "16000 10.00" "" \
  "active = curve6" "count = 2 none" "0 0.00" "16000 6.00" >"$project"

names=(en nl de fr it)
# One screenshot: the program started on the project in `language`, in test
# mode when `bench` is set (then F5 opens Send Data and a unit's number is typed).
shoot() {
  local language="$1" bench="$2" shot="$3"
  local settings="$work/settings-$language${bench:+-bench}"
  mkdir -p "$settings/machine" "$settings/user" "$work/docs"
  sed -e "s|^ApplicationDocs=.*|ApplicationDocs=$work/docs/|" \
    -e "s|^ApplicationTest=.*|ApplicationTest=${bench:-0}|" \
    "$demo/settings/machine/quorvel.conf" >"$settings/machine/quorvel.conf"
  printf '[General]\nApplicationLang=%s\n' "$language" >"$settings/user/quorvel.conf"
  QUORVEL_SETTINGS_DIR="$settings" QT_FONT_DPI="$dpi" xvfb-run -a -s "-screen 0 ${screen}x24" \
    bash -c '${@:7} "$1" "$2" & pid=$!; sleep "${WAIT:-5}"
      if [ -n "$4" ]; then
        xdotool search --sync --onlyvisible --name Quorvel windowmove 0 0 \
          windowsize "${5%x*}" "${5#*x}"
      fi
      if [ -n "$6" ]; then
        xdotool search --sync --onlyvisible --name Quorvel windowfocus --sync key F5
        sleep 2; xdotool type --delay 50 SN-0001
      fi
      sleep 1; import -window root "$3"; '"$stop" _ \
    "$program" "$project" "$shot" "$full" "$screen" "$bench" "${run[@]}"
  echo "$shot"
}

for language in 0 1 2 3 4; do
  suffix="${names[$language]}-$screen-${dpi}dpi${full:+-full}.png"
  shoot "$language" "" "$out/main-window-$suffix"
  shoot "$language" 1 "$out/send-bench-$suffix"
done
