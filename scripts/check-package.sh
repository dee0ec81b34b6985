#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it as a user's
# machine would see it: what it holds and needs, that the desktop entry, the
# file types, the AppStream data and the manual pages are valid, and that the
# unpacked programs run on the unpacked installation.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(scripts/package.sh | tail -n 1)
echo "Checking $deb"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/root"
id=org.quorvel.Quorvel
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

# What the package holds.
dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/contents"
for path in \
  /usr/bin/quorvel /usr/bin/quorvel-cli \
  /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
  /usr/share/mime/packages/quorvel.xml \
  /usr/share/icons/hicolor/scalable/apps/$id.svg \
  /usr/share/icons/hicolor/48x48/apps/$id.png /usr/share/icons/hicolor/256x256/apps/$id.png \
  /usr/share/icons/hicolor/48x48/mimetypes/application-x-quorvel-project.png \
  /usr/share/icons/hicolor/48x48/mimetypes/application-x-quorvel-curve.png \
  /usr/lib/udev/rules.d/99-quorvel-ftdi.rules \
  /usr/share/man/man1/quorvel-cli.1.gz /usr/share/man/man1/quorvel.1.gz \
  /usr/share/quorvel/Quorvel.eHmd /usr/share/quorvel/HelpEn.txt \
  /usr/share/quorvel/Corrections/flat-rise.cor /usr/share/quorvel/Tutorial/index.htm \
  /etc/xdg/quorvel.conf; do
  grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done
[ "$(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles)" = "/etc/xdg/quorvel.conf" ] ||
  fail "the machine-wide settings are not a conffile"

# What it needs: every library the programs load, and Qt's platform plugins.
depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 libftdi1-2 qt6-qpa-plugins \
  qt6-translations-l10n fonts-liberation2; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
if compgen -G "/var/lib/apt/lists/*_Packages*" >/dev/null; then
  apt-get install --simulate -qq "$deb" >/dev/null || fail "apt cannot satisfy the package's Depends"
fi

dpkg-deb -x "$deb" "$root"
# Outputs are kept in files before they are searched: grep -q ending early
# would break the pipe of the program still writing.
for program in "$root/usr/bin/quorvel" "$root/usr/bin/quorvel-cli"; do
  ldd "$program" >"$work/ldd"
  ! grep -q "not found" "$work/ldd" || fail "$program misses libraries"
done

# Desktop entry, file types, icons, AppStream data, manual pages.
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "AppStream data"
mkdir -p "$work/mime/packages"
cp "$root/usr/share/mime/packages/quorvel.xml" "$work/mime/packages/"
update-mime-database "$work/mime" 2>/dev/null || fail "the file types do not build"
for type in application/x-quorvel-project:tbp application/x-quorvel-curve:cuv; do
  mime=${type%%:*}
  grep -qxF "50:$mime:*.${type##*:}" "$work/mime/globs2" || fail "$mime is not *.${type##*:}"
  grep -q "^MimeType=.*$mime;" "$root/usr/share/applications/$id.desktop" ||
    fail "the desktop entry does not open $mime"
  [ -f "$root/usr/share/icons/hicolor/scalable/mimetypes/${mime/\//-}.svg" ] || fail "no icon for $mime"
done
grep -qx "Exec=quorvel %f" "$root/usr/share/applications/$id.desktop" || fail "Exec does not pass the file"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "the menu entry names another icon"
for page in "$root"/usr/share/man/man1/*.1.gz; do
  out=$(zcat "$page" | groff -man -ww -z -Tutf8 2>&1) && [ -z "$out" ] || fail "$page: $out"
done

# The unpacked programs on the unpacked installation, with a home of their own.
"$root/usr/bin/quorvel-cli" --help >/dev/null || fail "quorvel-cli --help"
"$root/usr/bin/quorvel" --version >"$work/version" && grep -q "^quorvel " "$work/version" ||
  fail "quorvel --version"
export HOME="$work/home" QUORVEL_SETTINGS_DIR="$work/settings"
mkdir -p "$HOME" "$QUORVEL_SETTINGS_DIR/machine"
sed "s|^ApplicationPath=/usr/|ApplicationPath=$root/usr/|" "$root/etc/xdg/quorvel.conf" \
  >"$QUORVEL_SETTINGS_DIR/machine/quorvel.conf"
echo '{"motor": 310}' >"$work/unit.json"
if "$root/usr/bin/quorvel-cli" read --port sim --unit-file "$work/unit.json" --save "$work/read.tbp" >/dev/null; then
  "$root/usr/bin/quorvel-cli" project info "$work/read.tbp" >"$work/info" &&
    grep -q "Tooth:  42.50" "$work/info" ||
    fail "the installed catalogue does not give the engine of a read-back unit"
else
  fail "quorvel-cli read on the installed data"
fi
# The installed tool draws the printed sheet with its own fonts and platform.
"$root/usr/bin/quorvel-cli" project print "$work/read.tbp" --pdf "$work/sheet.pdf" &&
  pdftotext "$work/sheet.pdf" "$work/sheet.txt" && grep -q "^Motor brand: " "$work/sheet.txt" ||
  fail "quorvel-cli project print on the installed data"
# The window on the installed data, started as a double click starts it: it
# makes the documents folder and opens the project (a recent project then).
status=0
QT_QPA_PLATFORM=offscreen timeout 8 "$root/usr/bin/quorvel" "$work/read.tbp" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "quorvel ended by itself (status $status)"
[ -d "$HOME/Quorvel/Projects" ] && [ -d "$HOME/Quorvel/Curves" ] || fail "quorvel made no documents folder"
grep -q "^RecentProjects=$work/read.tbp" "$QUORVEL_SETTINGS_DIR/user/quorvel.conf" ||
  fail "quorvel FILE.tbp did not open the project"

if [ "$failures" -ne 0 ]; then
  echo "$failures package check(s) failed" >&2
  exit 1
fi
echo "Package checks passed: $deb"
