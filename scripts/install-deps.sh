#!/usr/bin/env bash
# Installs the Debian packages that building, playing, packaging and testing the game need:
# directly as root, through sudo otherwise. Packages already present are not fetched again.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35
    xvfb xauth xdotool imagemagick desktop-file-utils
    libxcb1-dev
    qt6-wayland weston libglib2.0-bin
    dpkg-dev lintian appstream groff-base
    dbus dbus-bin dbus-daemon at-spi2-core python3 python3-gi gir1.2-atspi-2.0
    orca speech-dispatcher
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
