#!/usr/bin/env bash
# Builds the Debian source and binary packages as a packager does: dpkg-buildpackage on the tarball that
# `git archive` makes of this tree, whose files are 0664. Then checks what the binary package holds and with
# which modes and owners, its fields, the desktop entry and the AppStream metadata, lintian on the whole
# upload, and the autopkgtest's command checks on the unpacked package. The tests are not built in here
# (nocheck): the other builds run them. The compiler runs with Debian's flags (-O2, hardening) and -Werror.
# Usage: package_test.sh SOURCE_FOLDER
set -euo pipefail
source=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
# The tree as it is, changes not yet committed included: `git stash create` makes a commit of it without
# touching anything, and prints nothing when there is no change. It fails, silently, when the index's record
# of the files' times and owners is stale (a tree copied or chowned after its clone): the index is brought up
# to date first, as `git status` would.
git -C "$source" update-index -q --refresh >/dev/null || true
tree=$(git -C "$source" stash create)
git -C "$source" archive --prefix="pelumo-$version/" -o "$work/pelumo-$version.tar.gz" "${tree:-HEAD}"
tar -C "$work" -xpzf "$work/pelumo-$version.tar.gz"
unpacked="$work/pelumo-$version"
[ "$(stat -c %a "$unpacked/res/pelumo.desktop.in")" = 664 ] ||
    echo "note: the tarball's files are not 0664 here (tar.umask is set): the modes are checked all the same"

echo "building pelumo $version from pelumo-$version.tar.gz"
if ! (cd "$unpacked" &&
    DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" DEB_BUILD_PROFILES=nocheck DEB_CXXFLAGS_APPEND=-Werror \
        dpkg-buildpackage -us -uc) >"$work/build.log" 2>&1; then
    tail -n 60 "$work/build.log"
    echo "FAIL: dpkg-buildpackage failed"
    exit 1
fi
deb="$work/pelumo_${version}_$arch.deb"
changes="$work/pelumo_${version}_$arch.changes"
for file in "$deb" "$changes" "$work/pelumo_$version.dsc" "$work/pelumo_$version.tar.xz"; do
    [ -f "$file" ] || fail "dpkg-buildpackage made no $(basename "$file")"
done
[ "$status" -eq 0 ] || { ls "$work"; exit 1; }
grep -qE -- '-Werror( |$)' "$work/build.log" || fail "the compiler did not get -Werror"
grep -q -- '-fstack-protector-strong' "$work/build.log" || fail "the compiler did not get the hardening flags"

# Every file, its mode and its owner, as dpkg will install them.
listing=$(dpkg-deb -c "$deb" | awk '{ name = $6; sub(/^\.\//, "/", name); print $1, $2, name }')
expected=(
    /usr/lib/pelumo/pelumo
    /usr/lib/pelumo/pelumo_puzzle
    /usr/games/pelumo
    /usr/share/applications/pelumo.desktop
    /usr/share/metainfo/org.pelumo.Pelumo.metainfo.xml
    /usr/share/icons/hicolor/scalable/apps/pelumo.svg
    /usr/share/doc/pelumo/copyright
    /usr/share/doc/pelumo/changelog.gz
    /usr/share/man/man6/pelumo.6.gz
    /usr/share/man/man6/pelumo_puzzle.6.gz
    /usr/share/man/ja/man6/pelumo.6.gz
)
for n in $(seq 10); do expected+=("/usr/lib/pelumo/data/stage$n.ini"); done
for size in 16 24 32 48 64 128 256; do expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/pelumo.png"); done
files=$(awk '$1 !~ /^d/ { print $3 }' <<<"$listing")
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$files" || fail "missing $path"
done
unexpected=$(grep -v -x -F -f <(printf '%s\n' "${expected[@]}") <<<"$files" || true)
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"
# Debian's modes: folders 0755, programs 0755, every other file 0644, links as links; all root's.
while read -r mode owner path; do
    case "$mode" in
    d*) want=drwxr-xr-x ;;
    l*) want=lrwxrwxrwx ;;
    *) if [ "$path" = /usr/lib/pelumo/pelumo ] || [ "$path" = /usr/lib/pelumo/pelumo_puzzle ]; then
        want=-rwxr-xr-x
    else
        want=-rw-r--r--
    fi ;;
    esac
    [ "$mode" = "$want" ] || fail "$path: $mode, not $want"
    [ "$owner" = root/root ] || fail "$path: owned by $owner"
done <<<"$listing"

dpkg-deb -x "$deb" "$work/root"
for size in 16 24 32 48 64 128 256; do
    png="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/pelumo.png"
    # PNG header: width and height as big-endian numbers at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "icon $size is $dims"
done
desktop="$work/root/usr/share/applications/pelumo.desktop"
grep -qx 'Exec=/usr/lib/pelumo/pelumo' "$desktop" || fail "desktop entry: $(grep Exec "$desktop")"
desktop-file-validate "$desktop" || fail "desktop entry invalid"
grep -q '^Keywords\[ja\]=.*数独' "$desktop" || fail "desktop entry has no Japanese keywords"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.pelumo.Pelumo.metainfo.xml" >"$work/appstream.log" ||
    { cat "$work/appstream.log"; fail "AppStream metadata invalid"; }
grep -q '^License: Expat$' "$work/root/usr/share/doc/pelumo/copyright" || fail "the copyright file names no Expat"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "architecture"
file "$work/root/usr/lib/pelumo/pelumo" | grep -q 'not stripped' && fail "the program is not stripped"

# Debian's own checks on the source and binary packages: errors and warnings fail; the informational and
# pedantic tags are shown.
if lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$changes" \
    >"$work/lintian.log" 2>&1; then
    echo "lintian: no error or warning"
else
    fail "lintian finds errors or warnings"
fi
cat "$work/lintian.log"

# The installed-package test's checks of pelumo_puzzle and the stage files, on the unpacked package.
PELUMO_ROOT="$work/root" "$unpacked/debian/tests/command" || fail "the autopkgtest's command checks"

[ "$status" -eq 0 ] && echo "The packages build and hold what they should."
exit "$status"
