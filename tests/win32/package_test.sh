#!/bin/sh
# What a Windows user downloads, under wine (DISPLAY, WINEPREFIX and a window
# manager set up by run-under-wine.sh):
# - the zip holds vantrelo.exe (the built one), LICENSE.txt and README.txt,
#   the texts with Windows line endings, the read-me in Japanese and then in
#   English, UTF-8 with a byte-order mark (which Notepad needs to read it as
#   UTF-8 before Windows 10 1903) and that mark once;
# - `msiexec /i ... /qn` installs the program, its licence and read-me for
#   the user, a Start-menu shortcut to it with its icon and an Installed-apps
#   entry; the installed program passes the smoke test;
# - the installer of a higher version replaces it in place;
# - `msiexec /x ... /qn` leaves the prefix's files and registry as they
#   were before.
set -u
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
# VERSION, PRODUCT_NAME, PUBLISHER, PROGRAM, ICON: written by the build (cmake/WindowsPackage.cmake)
# shellcheck source=/dev/null disable=SC2153
. "$build/packaging/windows/package.env"
zip="$build/vantrelo-$VERSION-windows-x64.zip"
msi="$build/vantrelo-$VERSION-x64.msi"
work="$build/package-test"
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() {
  printf 'package: %s\n' "$*" >&2
  failures=$((failures + 1))
}

# --- the zip --------------------------------------------------------------------
entries=$(unzip -Z1 "$zip" | tr '\n' ' ')
[ "$entries" = "vantrelo.exe LICENSE.txt README.txt " ] || fail "zip holds: $entries"
unzip -p "$zip" vantrelo.exe | cmp -s - "$PROGRAM" || fail "the zip's vantrelo.exe is not the built one"
for text in LICENSE.txt README.txt; do
  lines=$(unzip -p "$zip" "$text" | wc -l)
  crlf=$(unzip -p "$zip" "$text" | grep -c "$(printf '\r')\$")
  if [ "$lines" -eq 0 ] || [ "$crlf" -ne "$lines" ]; then fail "$text: $crlf of $lines lines end in CR LF"; fi
done
readme="$work/README.txt"
unzip -p "$zip" README.txt >"$readme"
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "README.txt does not start with a UTF-8 byte-order mark"
tail -c +4 "$readme" | grep -q "$(printf '\357\273\277')" && fail "README.txt holds a second byte-order mark"
grep -q "$(printf '\r\r')" "$readme" && fail "README.txt has a line that ends in CR CR LF"
iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null 2>&1 || fail "README.txt is not UTF-8"
grep -q "Nothing is saved" "$readme" || fail "README.txt does not say in English that nothing is saved"
grep -q "何も保存しません" "$readme" || fail "README.txt does not say in Japanese that nothing is saved"
# Japanese first: its heading comes before the English one.
japanese=$(grep -n "キー操作" "$readme" | head -1 | cut -d: -f1)
english=$(grep -n "^Keyboard" "$readme" | head -1 | cut -d: -f1)
if [ -z "$japanese" ] || [ -z "$english" ] || [ "$japanese" -gt "$english" ]; then
  fail "README.txt does not have its Japanese part first and then its English part"
fi

# --- the installer --------------------------------------------------------------
user_dir=$(wine cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')
user_dir=$(winepath -u "$user_dir" 2>/dev/null)
installed="$user_dir/AppData/Local/Programs/Vantrelo"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vantrelo.lnk"
msiexec() { wine msiexec "$1" "$(winepath -w "$2")" /qn; }

# Everything of the prefix outside Windows' own folder, and the keys of its
# registry that hold values, but for wine's own settings (which a window's
# start changes). Windows Installer makes its own empty stores the first
# time it runs; they are not the package's.
snapshot() {
  find "$WINEPREFIX/drive_c" -path "$WINEPREFIX/drive_c/windows" -prune -o -print | sort >"$1.files"
  for hive in HKCU HKLM; do
    wine reg export "$hive\\Software" "$1.$hive.reg" /y >/dev/null 2>&1
    iconv -f UTF-16 -t UTF-8 "$1.$hive.reg" | tr -d '\r' | awk '
      function flush() { if (values && !wine) printf "%s", key }
      /^\[/ { flush(); key = ""; values = 0; wine = index($0, "\\Software\\Wine\\") || /\\Software\\Wine\]/ }
      /^[^[]/ { values = 1 }
      { key = key $0 "\n" }
      END { flush() }' >>"$1.registry"
  done
}

# The Installed-apps entry of a product: per user it is the user's; wine
# writes every product's in the machine's part.
entry() {
  for hive in HKCU HKLM; do
    if found=$(wine reg query "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1" 2>/dev/null); then
      printf '%s\n' "$found" | tr -d '\r'
      return 0
    fi
  done
  return 1
}
# (printf: the values hold backslashes, which sh's echo would take as escapes)
value() { printf '%s\n' "$1" | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }
product_code() { msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'; }

msiexec /x "$msi" 2>/dev/null # a run that stopped half-way
snapshot "$work/before"

msiexec /i "$msi" || fail "msiexec /i ended with $?"
for file in vantrelo.exe LICENSE.txt README.txt; do
  [ -f "$installed/$file" ] || fail "not installed: $file"
done
cmp -s "$installed/vantrelo.exe" "$PROGRAM" || fail "the installed vantrelo.exe is not the built one"
if [ -f "$shortcut" ]; then
  # A shortcut keeps its target's path as text, its icon's in UTF-16.
  strings -a "$shortcut" | grep -q 'Programs\\Vantrelo\\vantrelo.exe$' || fail "the shortcut does not lead to the program"
  shortcut_icon=$(strings -el "$shortcut" | grep -io '[A-Z]:.*\.ico$' | head -1)
  cmp -s "$(winepath -u "$shortcut_icon" 2>/dev/null)" "$ICON" ||
    fail "the shortcut's icon is not the program's: $shortcut_icon"
else
  fail "no Start-menu shortcut"
fi
code=$(product_code "$msi")
if arp=$(entry "$code"); then
  [ "$(value "$arp" DisplayName)" = "$PRODUCT_NAME" ] || fail "Installed apps: name $(value "$arp" DisplayName)"
  [ "$(value "$arp" Publisher)" = "$PUBLISHER" ] || fail "Installed apps: publisher $(value "$arp" Publisher)"
  [ "$(value "$arp" DisplayVersion)" = "$VERSION" ] || fail "Installed apps: version $(value "$arp" DisplayVersion)"
  help=$(value "$arp" HelpLink)
  [ -f "$(winepath -u "$help" 2>/dev/null)" ] || fail "Installed apps: help link $help leads nowhere"
else
  fail "no Installed-apps entry for $code"
fi
# Installed apps shows the product's icon, which the installer keeps in a
# folder named by the product code.
product_icon=$(wine reg query 'HKCU\Software\Microsoft\Installer\Products' /s /v ProductIcon 2>/dev/null |
  tr -d '\r' | sed -n 's/^ *ProductIcon *REG_SZ *//p' | grep -F "$code")
cmp -s "$(winepath -u "$product_icon" 2>/dev/null)" "$ICON" || fail "Installed apps' icon is not the program's: $product_icon"

# The installed program passes the smoke test: it shows its window, takes
# a key, closes with exit code 0.
"$(dirname "$0")/smoke.sh" "$build" "$installed/vantrelo.exe" >/dev/null || fail "the installed program fails the smoke test"

# A higher version replaces it in place.
next="$work/next"
higher=$(echo "$VERSION" | awk -F. '{print $1 "." $2 "." $3 + 1}')
"$root/packaging/windows/make-packages" "$build" --version "$higher" --out "$next" >/dev/null ||
  fail "no installer of a higher version"
newer=$(ls "$next"/*.msi)
msiexec /i "$newer" || fail "msiexec /i of the higher version ended with $?"
entry "$code" >/dev/null && fail "the older version is still installed beside the newer"
newer_code=$(product_code "$newer")
if arp=$(entry "$newer_code"); then
  [ "$(value "$arp" DisplayVersion)" = "$higher" ] ||
    fail "after the upgrade Installed apps shows version $(value "$arp" DisplayVersion)"
else
  fail "no Installed-apps entry after the upgrade"
fi
if [ ! -f "$installed/vantrelo.exe" ] || [ ! -f "$shortcut" ]; then
  fail "the upgrade did not leave the program in its place"
fi

msiexec /x "$newer" || fail "msiexec /x ended with $?"
snapshot "$work/after"
diff "$work/before.files" "$work/after.files" >&2 || fail "the uninstall left files behind, or took some"
diff "$work/before.registry" "$work/after.registry" >&2 || fail "the uninstall left registry entries behind, or took some"

[ "$failures" -eq 0 ] || exit 1
echo "package: the zip's contents, install, the installed window, upgrade to a higher version, clean uninstall"
