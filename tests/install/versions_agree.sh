#!/bin/sh
# Every copy of the version that is written down agrees with the one in
# CMakeLists.txt (scripts/lib/version): the newest Debian changelog entry
# (upstream part, before the Debian revision) and the newest AppStream
# release, and those two give the same date. The Windows version resource
# and the release's file names are made from CMakeLists.txt's by the build.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "versions_agree: $*" >&2; exit 1; }
version=$("$root/scripts/lib/version")
# The release tarball leaves debian/ out: it is the Debian source package's
# own part. A git checkout holds it, and there it must agree.
debian=yes
if [ ! -d "$root/debian" ]; then
  [ ! -e "$root/.git" ] || fail "debian/ is missing from this checkout"
  debian=""
fi

metainfo="$root/packaging/org.vantrelo.Vantrelo.metainfo.xml"
newest=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo" | head -n 1)
[ "${newest% *}" = "$version" ] ||
  fail "the AppStream metadata's newest release is ${newest% *}, CMakeLists.txt says $version"

if [ -n "$debian" ]; then
  changelog=$(sed -n '1s/^vantrelo (\([^)]*\)).*/\1/p' "$root/debian/changelog")
  [ "${changelog%-*}" = "$version" ] ||
    fail "debian/changelog's newest entry is $changelog, CMakeLists.txt says $version"
  changelog_date=$(sed -n '0,/^ -- /s/^ -- .*  \(.*\)$/\1/p' "$root/debian/changelog")
  [ "$(date -u -d "$changelog_date" +%F)" = "${newest#* }" ] ||
    fail "debian/changelog dates $version $changelog_date, the AppStream metadata ${newest#* }"
fi

grep -q '@PROJECT_VERSION_MAJOR@,@PROJECT_VERSION_MINOR@,@PROJECT_VERSION_PATCH@' "$root/src/app/version.rc.in" ||
  fail "the Windows version resource no longer takes the project's version"
if [ -n "$debian" ]; then
  echo "versions_agree: $version in CMakeLists.txt, debian/changelog ($changelog) and the AppStream releases"
else
  echo "versions_agree: $version in CMakeLists.txt and the AppStream releases; no debian/ in this tree (a release tarball)"
fi
