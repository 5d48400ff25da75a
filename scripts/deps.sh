#!/usr/bin/env bash
# Installs the Debian packages that Pelumo needs, when any is missing: for building and playing the game; with
# --package also for building its Debian source package (debian/control's Build-Depends) and checking it
# (lintian, autopkgtest); with --tests for its tests, benchmarks and fuzzers, the package's among them. With
# --list it installs nothing and prints the packages named here, one a line (not the Build-Depends).
set -euo pipefail

tests=0
package=0
list=0
for argument in "$@"; do
    case "$argument" in
    --tests) tests=1 package=1 ;;
    --package) package=1 ;;
    --list) list=1 ;;
    *)
        echo "usage: $0 [--tests] [--package] [--list]" >&2
        exit 2
        ;;
    esac
done

packages=(
    g++ binutils cmake make ninja-build pkgconf
    qt6-base-dev
    qt6-tools-dev qt6-l10n-tools
    fonts-ipafont-gothic fonts-ipafont-mincho
    qt6-translations-l10n
)
if ((package)); then
    packages+=(build-essential debhelper dpkg-dev lintian autopkgtest)
fi
if ((tests)); then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
        git clang-format python3-minimal
        xvfb xdotool dbus-daemon dbus-x11 at-spi2-core python3-pyatspi
        dpkg-dev file appstream desktop-file-utils lintian poppler-utils
        qqwing libqqwing-dev)
fi
if ((list)); then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

# One question to dpkg for all of them: a package it does not know is missing too.
mapfile -t installed < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null |
    sed -n 's/^installed //p')
missing=()
for name in "${packages[@]}"; do
    if [[ " ${installed[*]} " != *" $name "* ]]; then missing+=("$name"); fi
done
# The source package's Build-Depends, as dpkg-buildpackage will check them, once dpkg-dev is there to ask.
root=$(cd "$(dirname "$0")/.." && pwd)
build_deps_met() {
    ((!package)) || (cd "$root" && dpkg-checkbuilddeps >/dev/null 2>&1)
}
if ((${#missing[@]} == 0)) && build_deps_met; then exit 0; fi

# apt's words in English, for the progress below. sudo would drop DEBIAN_FRONTEND from the environment: env
# sets it on the far side.
run=(env DEBIAN_FRONTEND=noninteractive LC_ALL=C)
if [ "$(id -u)" -ne 0 ]; then run=(sudo "${run[@]}"); fi
wanted=${missing[*]}
if ! build_deps_met; then wanted="${wanted:+$wanted and }the Build-Depends of debian/control"; fi
echo "Installing $wanted and what they need (a few minutes the first time)..."
"${run[@]}" apt-get update -qq
# apt's own lines are many: a line per tenth of the packages downloaded, and again set up, shows it move.
progress() {
    awk 'function step(count, what, name) {
             if (total > 0 && int(10 * count / total) > shown[what]) {
                 shown[what] = int(10 * count / total)
                 printf "  %3d%% %s (%s)\n", 100 * count / total, what, name
                 fflush()
             }
         }
         /newly installed/ { total = $3 }
         /^Need to get / { print "  " total " packages, " $4 " " $5 " to download"; fflush() }
         /^Get:/ { step(++got, "downloaded", $5) }
         /^Setting up / { step(++set, "set up", $3) }'
}
apt_options=(-y -q -o Dpkg::Use-Pty=0 --no-install-recommends)
if ((${#missing[@]} > 0)); then "${run[@]}" apt-get install "${apt_options[@]}" "${missing[@]}" | progress; fi
if ! build_deps_met; then "${run[@]}" apt-get build-dep "${apt_options[@]}" "$root" | progress; fi
echo "Packages installed."
