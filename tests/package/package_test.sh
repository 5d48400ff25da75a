#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks what it holds: the program with its stage files, the
# command, the desktop entry, the icons, the AppStream metadata, the copyright, changelog and manual pages,
# and dependencies computed from the program; then lintian checks it.
# Usage: package_test.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >cpack.log 2>&1) || {
    cat "$work/cpack.log"
    exit 1
}
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")/\1/p' "$build/CPackConfig.cmake")
deb="$work/pelumo_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$work"; fail "no $deb"; exit 1; }
echo "built $(basename "$deb")"

dpkg-deb -x "$deb" "$work/root"
listing=$(cd "$work/root" && find . -mindepth 1 \( -type f -o -type l \) | sort)
expected=(
    ./usr/lib/pelumo/pelumo
    ./usr/lib/pelumo/pelumo_puzzle
    ./usr/games/pelumo
    ./usr/share/applications/pelumo.desktop
    ./usr/share/metainfo/org.pelumo.Pelumo.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/pelumo.svg
    ./usr/share/doc/pelumo/copyright
    ./usr/share/doc/pelumo/changelog.gz
    ./usr/share/man/man6/pelumo.6.gz
    ./usr/share/man/man6/pelumo_puzzle.6.gz
)
for n in $(seq 10); do expected+=("./usr/lib/pelumo/data/stage$n.ini"); done
for size in 16 24 32 48 64 128 256; do expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/pelumo.png"); done
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$listing" || fail "missing $path"
done
unexpected=$(grep -v -x -F -f <(printf '%s\n' "${expected[@]}") <<<"$listing" || true)
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"

[ "$(readlink -f "$work/root/usr/games/pelumo")" = "$work/root/usr/lib/pelumo/pelumo" ] ||
    fail "/usr/games/pelumo does not lead to /usr/lib/pelumo/pelumo"
for size in 16 24 32 48 64 128 256; do
    png="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/pelumo.png"
    # PNG header: width and height as big-endian numbers at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "icon $size is $dims"
done
grep -qx 'Exec=/usr/lib/pelumo/pelumo' "$work/root/usr/share/applications/pelumo.desktop" ||
    fail "desktop entry: $(grep Exec "$work/root/usr/share/applications/pelumo.desktop")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
file "$work/root/usr/lib/pelumo/pelumo" 2>/dev/null | grep -q 'not stripped' && fail "the program is not stripped"

if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.pelumo.Pelumo.metainfo.xml" ||
        fail "AppStream metadata invalid"
else
    echo "appstreamcli not installed: metadata not validated"
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$work/root/usr/share/applications/pelumo.desktop" || fail "desktop entry invalid"
fi
grep -q '^Keywords\[ja\]=.*数独' "$work/root/usr/share/applications/pelumo.desktop" ||
    fail "desktop entry has no Japanese keywords"

# Debian's own checks, errors and warnings alike (the informational tags and the overrides aside).
if command -v lintian >/dev/null; then
    if lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1; then
        echo "lintian: clean"
    else
        cat "$work/lintian.log"
        fail "lintian finds errors or warnings"
    fi
else
    echo "lintian not installed: the package is not checked by it (scripts/deps.sh --tests installs it)"
fi
[ "$status" -eq 0 ] && echo "The package holds what it should."
exit "$status"
