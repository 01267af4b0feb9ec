#!/bin/sh
# Installs the packages of packages.txt that are listed for the given purposes and are missing.
set -eu

list="$(dirname "$0")/../packages.txt"
wanted=$(for purpose in "$@"; do sed -n "s/^$purpose: //p" "$list"; done | xargs)

if ! command -v apt-get >/dev/null; then
    echo "This system has no apt. Make sure that the equivalents of these Debian packages are installed: $wanted" >&2
    exit 0
fi

missing=
for package in $wanted; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing:$missing" >&2
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
