#!/usr/bin/env bash
# Installs the Debian packages that Pelumo needs, when any is missing: for building and playing the game, and
# with --tests also for its tests, benchmarks and fuzzers. With --list it installs nothing and prints the
# packages, one a line.
set -euo pipefail

tests=0
list=0
for argument in "$@"; do
    case "$argument" in
    --tests) tests=1 ;;
    --list) list=1 ;;
    *)
        echo "usage: $0 [--tests] [--list]" >&2
        exit 2
        ;;
    esac
done

packages=(
    g++ binutils cmake make pkgconf
    qt6-base-dev
    fonts-ipafont-gothic fonts-ipafont-mincho
    qt6-translations-l10n
)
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
for package in "${packages[@]}"; do
    if [[ " ${installed[*]} " != *" $package "* ]]; then missing+=("$package"); fi
done
if ((${#missing[@]} == 0)); then exit 0; fi

# apt's words in English, for the progress below. sudo would drop DEBIAN_FRONTEND from the environment: env
# sets it on the far side.
run=(env DEBIAN_FRONTEND=noninteractive LC_ALL=C)
if [ "$(id -u)" -ne 0 ]; then run=(sudo "${run[@]}"); fi
echo "Installing ${missing[*]} and what they need (a few minutes the first time)..."
"${run[@]}" apt-get update -qq
# apt's own lines are many: a line per tenth of the packages downloaded, and again set up, shows it move.
"${run[@]}" apt-get install -y -q -o Dpkg::Use-Pty=0 --no-install-recommends "${missing[@]}" |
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
echo "Packages installed."
