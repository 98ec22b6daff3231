#!/bin/sh
# The documents against the tree they describe. One check per run:
#
#   check_docs.sh links         every relative link and picture of README.md,
#                               README.ja.md and docs/*.md leads to a file,
#                               and every #anchor to a heading of that file
#   check_docs.sh paths         every file, folder and script of the tree
#                               they name (in `code` or an indented command)
#                               exists, and every script named is executable
#   check_docs.sh presets       every `--preset NAME` is in CMakePresets.json
#   check_docs.sh figures       no document copies by hand a figure a script
#                               prints: the Windows program's size is
#                               scripts/windows's to print, how many tests
#                               there are scripts/test's, how long CI took
#                               .ci/run's
#   check_docs.sh versions      every version of Vantrelo a document names
#                               is the project's (scripts/lib/version)
#   check_docs.sh captions      the captions the user's documents name are
#                               the window's, as src/ spells them, and each
#                               user's guide names every button's caption
#   check_docs.sh manual-pages  both manual pages render without a warning,
#                               as lintian renders them (skipped, 77, without
#                               man)
#   check_docs.sh windows-readme  the Windows read-me is stored as it ships:
#                               UTF-8 with a byte-order mark, CR LF line
#                               endings, Japanese first, then English
#
# Prints each fault and exits 1 when there is one.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root" || exit 2
faults=0
fault() {
  printf '%s\n' "$*" >&2
  faults=$((faults + 1))
}
documents="README.md README.ja.md $(ls docs/*.md)"

# GitHub's anchor for a heading of ASCII words: lower case, punctuation
# gone, spaces as hyphens.
anchors() {
  sed -n 's/^#\{1,6\} \{1,\}//p' "$1" | tr 'A-Z' 'a-z' | sed 's/[^a-z0-9 _-]//g; s/ /-/g'
}

check_links() {
  for doc in $documents; do
    dir=$(dirname "$doc")
    # [text](target) and ![alt](target), one target a line
    for target in $(grep -o '\]([^)]*)' "$doc" | sed 's/^](//; s/)$//' | sort -u); do
      case $target in http://* | https://* | mailto:*) continue ;; esac
      file=${target%%#*}
      anchor=""
      case $target in *'#'*) anchor=${target#*#} ;; esac
      if [ -n "$file" ]; then
        path="$dir/$file"
        [ -e "$path" ] || { fault "$doc: the link $target leads to no file"; continue; }
      else
        path=$doc
      fi
      if [ -n "$anchor" ] && ! anchors "$path" | grep -qxF "$anchor"; then
        fault "$doc: the link $target names no heading of $path"
      fi
    done
  done
}

# The first word of every `code` span and of every indented line (a
# command), where it is a path inside the tree.
named_paths() {
  for doc in $documents; do
    { grep -o '`[^`]*`' "$doc" | tr -d '`'; sed -n 's/^    //p' "$doc"; } |
      awk -v doc="$doc" '{ print doc " " $1 }'
  done | awk '$2 ~ /^(src|tests|scripts|docs|packaging|cmake|bench|fuzz|data|debian|\.ci)\// && $2 !~ /[<>*]|\.\.\./' |
    sort -u
}

check_paths() {
  # The release tarball leaves debian/ to the Debian source package; a git
  # checkout holds it, and there what the documents name in it must exist.
  skip_debian=""
  [ -d debian ] || [ -e .git ] || skip_debian=yes
  named_paths | while read -r doc path; do
    if [ -n "$skip_debian" ] && [ "${path#debian/}" != "$path" ]; then
      continue
    elif [ ! -e "$path" ]; then
      echo "$doc: names $path, which is not in the tree"
    elif [ "${path#scripts/}" != "$path" ] && [ -f "$path" ] && [ ! -x "$path" ]; then
      echo "$doc: names the script $path, which is not executable"
    fi
  done >"${TMPDIR:-/tmp}/check_docs.$$"
  while read -r line; do fault "$line"; done <"${TMPDIR:-/tmp}/check_docs.$$"
  rm -f "${TMPDIR:-/tmp}/check_docs.$$"
}

check_presets() {
  for doc in $documents; do
    for preset in $(grep -o -- '--preset [a-z0-9<>-]*' "$doc" | sed 's/^--preset //' | sort -u); do
      case $preset in *'<'*) continue ;; esac
      grep -q "\"name\": \"$preset\"" CMakePresets.json || fault "$doc: no preset $preset in CMakePresets.json"
    done
  done
}

# scripts/windows prints the size of the executable it built; a size
# written into a document is out of date with the next change. So are how
# many tests there are (scripts/test ends with ctest's count) and how long
# CI took (.ci/run's last line): both change with every commit.
test_count='[0-9][0-9,]* (tests?|test cases)([^A-Za-z]|$)|[0-9], [0-9][0-9,]* failed|Total Tests: *[0-9]|[0-9][0-9,]* ?(件|個)のテスト'
duration='[0-9][0-9,.]* ?(s|min|minutes?|seconds?|hours?|h|秒|分)([^A-Za-z]|$)'
check_figures() {
  grep -q '^echo "$exe: $(wc -c <"$exe") bytes' scripts/windows || fault "scripts/windows no longer prints the executable's size"
  grep -q 'ci: all passed in' .ci/run || fault ".ci/run no longer prints how long CI took"
  for doc in $documents; do
    grep -nE '[0-9][0-9,]* bytes' "$doc" | while read -r line; do
      echo "$doc:$line: a size in bytes copied by hand; name the command that prints it (scripts/windows prints the executable's)"
    done
    grep -nE "$test_count" "$doc" | while read -r line; do
      echo "$doc:$line: how many tests there are, copied by hand; scripts/test prints it (after a build, ctest --test-dir build -N lists them)"
    done
    # A paragraph (or table) that speaks of CI and holds a time.
    awk -v RS= '{ gsub(/\n/, " "); print }' "$doc" | grep -E '(^|[^A-Za-z])CI([^A-Za-z]|$)|\.ci/run' |
      grep -E "$duration" | while read -r paragraph; do
      echo "$doc: how long CI took, copied by hand; .ci/run prints it: $(printf '%s' "$paragraph" | cut -c 1-120)"
    done
  done >"${TMPDIR:-/tmp}/check_docs.$$"
  while read -r line; do fault "$line"; done <"${TMPDIR:-/tmp}/check_docs.$$"
  rm -f "${TMPDIR:-/tmp}/check_docs.$$"
}

# The version is written once, in CMakeLists.txt's project(); a document
# names a download with VERSION, and any version of Vantrelo it does name
# must be that one. The manual pages' .TH line is installed_tree's to check.
check_versions() {
  version=$(scripts/lib/version) || { fault "scripts/lib/version prints no version"; return; }
  for doc in $documents packaging/windows/README.txt; do
    grep -noiE 'vantrelo([-_ ]|,? version )v?[0-9]+(\.[0-9]+)+' "$doc" | while IFS= read -r found; do
      named=$(printf '%s\n' "$found" | sed -E 's/.*[^0-9.]([0-9]+(\.[0-9]+)+)$/\1/')
      [ "$named" = "$version" ] || echo "$doc:$found: names version $named; the project's is $version (CMakeLists.txt); write VERSION"
    done
  done >"${TMPDIR:-/tmp}/check_docs.$$"
  while read -r line; do fault "$line"; done <"${TMPDIR:-/tmp}/check_docs.$$"
  rm -f "${TMPDIR:-/tmp}/check_docs.$$"
}

# The window's texts with any mnemonic's & taken out: the controls'
# captions and boxes' names, the reset question and its buttons.
window_texts() {
  grep -ho '"[^"]*"' src/window/form1_definition.cpp src/tally/reset.cpp src/platform/qt/message_box.cpp |
    tr -d '"&' | LC_ALL=C grep '[^ -~]' | sort -u
}
# The buttons' and the check box's captions, which every user's guide names.
captions() {
  sed -n 's/.*\(Button[0-9]*\|CheckBox[0-9]*\)->Caption = "\([^"]*\)".*/\2/p' src/window/form1_definition.cpp | tr -d '&'
}

check_captions() {
  texts=$(window_texts)
  [ -n "$(captions)" ] || fault "no captions found in src/window/form1_definition.cpp"
  # Bold Japanese in the Markdown documents and the manual pages is a
  # text of the window: **成功(S)**, .B 成功(S), \fB成功(S)\fR (of a .B
  # line, what comes before its first font change).
  for doc in README.md README.ja.md packaging/vantrelo.1 packaging/vantrelo.ja.1; do
    {
      grep -o '\*\*[^*]*\*\*' "$doc" | sed 's/^\*\*//; s/\*\*$//'
      sed -n 's/^\.B \([^\\]*\).*/\1/p' "$doc"
      grep -o '\\fB[^\\]*\\fR' "$doc" | sed 's/^\\fB//; s/\\fR$//'
    } | LC_ALL=C grep '[^ -~]' | sort -u | while read -r bold; do
      printf '%s\n' "$texts" | grep -qxF "$bold" || echo "$doc: **$bold** is not a text of the window"
    done
  done >"${TMPDIR:-/tmp}/check_docs.$$"
  while read -r line; do fault "$line"; done <"${TMPDIR:-/tmp}/check_docs.$$"
  rm -f "${TMPDIR:-/tmp}/check_docs.$$"
  for doc in README.ja.md packaging/windows/README.txt packaging/vantrelo.1 packaging/vantrelo.ja.1; do
    for caption in $(captions); do
      grep -qF "$caption" "$doc" || fault "$doc does not name the caption $caption"
    done
  done
}

check_manual_pages() {
  command -v man >/dev/null 2>&1 || { echo "man not found"; exit 77; }
  for page in packaging/vantrelo.1 packaging/vantrelo.ja.1; do
    for width in 80 60 120; do
      warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=$width man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
      [ -z "$warnings" ] || fault "$page at $width columns: $warnings"
    done
  done
}

check_windows_readme() {
  readme=packaging/windows/README.txt
  [ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fault "$readme does not start with a UTF-8 byte-order mark"
  tail -c +4 "$readme" | grep -q "$(printf '\357\273\277')" && fault "$readme holds a second byte-order mark"
  lines=$(wc -l <"$readme")
  crlf=$(grep -c "$(printf '\r')\$" "$readme")
  [ "$lines" -gt 0 ] && [ "$crlf" -eq "$lines" ] || fault "$readme: $crlf of $lines lines end in CR LF"
  grep -q "$(printf '\r\r')" "$readme" && fault "$readme has a line that ends in CR CR LF"
  [ -z "$(tail -c 2 "$readme" | od -An -tx1 | tr -d ' ' | grep -vx 0d0a)" ] || fault "$readme does not end in CR LF"
  iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null 2>&1 || fault "$readme is not UTF-8"
  japanese=$(grep -n "何も保存しません" "$readme" | head -1 | cut -d: -f1)
  english=$(grep -n "Nothing is saved" "$readme" | head -1 | cut -d: -f1)
  if [ -z "$japanese" ] || [ -z "$english" ] || [ "$japanese" -gt "$english" ]; then
    fault "$readme does not say in Japanese and then in English that nothing is saved"
  fi
}

case ${1:-} in
  links) check_links ;;
  paths) check_paths ;;
  presets) check_presets ;;
  figures) check_figures ;;
  versions) check_versions ;;
  captions) check_captions ;;
  manual-pages) check_manual_pages ;;
  windows-readme) check_windows_readme ;;
  *) echo "usage: check_docs.sh links|paths|presets|figures|versions|captions|manual-pages|windows-readme" >&2; exit 2 ;;
esac
[ "$faults" -eq 0 ] || exit 1
echo "check_docs: $1: the documents agree with the tree"
