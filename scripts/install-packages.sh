#!/usr/bin/env bash
# Installs what is missing of the named groups of packages.txt: install-packages.sh game tests
set -euo pipefail

missing=()
for group in "$@"; do
    for package in $(sed -n "s/^$group: //p" "$(dirname "$0")/packages.txt"); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
done
[ ${#missing[@]} -gt 0 ] || exit 0

if ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed. The build needs the like of: ${missing[*]}" >&2
    exit 0
fi
as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)
echo "Installing missing packages${as_root:+ through sudo}: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
