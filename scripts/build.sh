#!/usr/bin/env bash
# Installs what packages.txt lists and is missing, then builds: scripts/build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

install_missing_packages() {
    local wanted missing=() as_root=()
    mapfile -t wanted < <(sed -e 's/#.*//' -e '/^\s*$/d' packages.txt)

    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        [ -f "build/$1/build.ninja" ] ||
            echo "This is not Debian 12, so nothing is installed. The build needs the like of: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

preset=${1:?usage: scripts/build.sh PRESET [TARGET...]}
shift
install_missing_packages "$preset"
[ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
cmake --build "build/$preset" --target "${@:-all}"
