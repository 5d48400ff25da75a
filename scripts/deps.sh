#!/usr/bin/env bash
# Installs the Debian packages that Pelumo needs, when any is missing: for building and playing the game, and
# with --tests also for its tests, benchmarks and fuzzers.
set -euo pipefail

packages=(
    g++ cmake make pkg-config
    qt6-base-dev
    fonts-ipafont-gothic fonts-ipafont-mincho
    qt6-translations-l10n
)
if [ "${1:-}" = "--tests" ]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
        xvfb xdotool dbus-x11 at-spi2-core python3-pyatspi
        dpkg-dev file appstream desktop-file-utils
        qqwing libqqwing-dev)
fi

# One question to dpkg for all of them: a package it does not know is missing too.
mapfile -t installed < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null |
    sed -n 's/^installed //p')
missing=()
for package in "${packages[@]}"; do
    if [[ " ${installed[*]} " != *" $package "* ]]; then missing+=("$package"); fi
done

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
