#!/usr/bin/env bash
# Checks that every program scripts/play.sh and scripts/test.sh call, themselves or through the scripts, builds
# and tests they run, comes from a Debian package that scripts/deps.sh installs, or from one that every Debian
# system has (priority "required"). The project's own programs and scripts are not asked about; nor is sudo,
# which deps.sh calls only where it is not root.
set -euo pipefail
cd "$(dirname "$0")/.."

programs=(
    # the scripts themselves and their shell tools
    bash sh env id dirname nproc find xargs sed awk grep tee cat cp mv rm mkdir mktemp touch sort seq wc od tail
    readlink realpath sleep timeout
    dpkg dpkg-query dpkg-deb apt-get apt-cache gzip tar stat
    # building
    cmake ctest make ninja c++ g++ clang++ pkg-config strip
    # the Debian package
    dpkg-buildpackage dpkg-checkbuilddeps dpkg-parsechangelog dpkg-source dpkg-shlibdeps dh
    # testing
    git clang-format python3 file appstreamcli desktop-file-validate lintian pdftotext pdfinfo
    Xvfb dbus-run-session xdotool
)
mapfile -t wanted < <(scripts/deps.sh --list --tests)

# Where each program is, in the system's own folders only: what a fresh Debian finds, not the tools of this
# machine's user. A link that no package holds is an alternative (awk, c++): where it leads counts, step by step.
declare -A found
candidates=()
status=0
for program in "${programs[@]}"; do
    path=$(PATH=/usr/sbin:/usr/bin:/sbin:/bin type -P "$program" || true)
    if [ -z "$path" ]; then
        echo "$program: not installed"
        status=1
        continue
    fi
    found[$program]=$path
    while :; do
        # Merged /usr: dpkg may know a program under /bin rather than /usr/bin, or the other way round.
        candidates+=("$path" "${path#/usr}" "/usr$path")
        [ -L "$path" ] || break
        path=$(cd "$(dirname "$path")" && realpath -s "$(readlink "$path")")
    done
done

# One pass over dpkg's lists of files ("/var/lib/dpkg/info/PACKAGE[:ARCH].list:PATH").
declare -A holder
while IFS= read -r line; do
    list=${line%%.list:*}
    holder[${line#*.list:}]=${list##*/}
done < <(grep -Fx -f <(printf '%s\n' "${candidates[@]}") /var/lib/dpkg/info/*.list | sed 's/:[a-z0-9]*\.list:/.list:/')
owner() {
    local path=$1
    while :; do
        for candidate in "$path" "${path#/usr}" "/usr$path"; do
            if [ -n "${holder[$candidate]:-}" ]; then
                echo "${holder[$candidate]}"
                return
            fi
        done
        [ -L "$path" ] || return 0
        path=$(cd "$(dirname "$path")" && realpath -s "$(readlink "$path")")
    done
}

# Required by Debian: by the archive's word, which decides what a fresh system has; the installed package's own
# field may say less (apt's says "important").
base_package() {
    [ "$(dpkg-query -W -f='${Priority}' "$1" 2>/dev/null)" = required ] ||
        [ "$(apt-cache show --no-all-versions "$1" 2>/dev/null | sed -n 's/^Priority: //p')" = required ]
}

for program in "${!found[@]}"; do
    path=${found[$program]}
    package=$(owner "$path")
    if [ -z "$package" ]; then
        echo "$program ($path): no package holds it"
        status=1
    elif ! printf '%s\n' "${wanted[@]}" | grep -qxF "$package" &&
        ! base_package "$package"; then
        echo "$program ($path): from $package, which scripts/deps.sh does not install"
        status=1
    fi
done
if [ "$status" -eq 0 ]; then echo "Every program comes from a package scripts/deps.sh installs, or from Debian's base."; fi
exit "$status"
