#!/usr/bin/env bash
# Installs what Tilewarp needs to build, run and test on Debian 12 or Debian 13, where it is
# missing: every package below has the same name in both. Sourced by play.sh and test.sh.
set -euo pipefail

tilewarp_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libsdl2-dev libxcb1-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n gettext locales
    fonts-dejavu-core fonts-liberation2 fonts-noto-cjk
    libgtest-dev clang libclang-rt-dev clang-format
    xvfb xauth xdotool x11-utils x11-xserver-utils openbox imagemagick
    desktop-file-utils appstream time file dpkg-dev python3 git
    lintian
    at-spi2-core python3-pyatspi dbus-daemon dbus-bin
    pulseaudio pulseaudio-utils
    pipewire wireplumber pipewire-pulse
    orca speech-dispatcher libao4 procps
    weston xwayland qt6-wayland
    mutter
    gdb
)

tilewarp_install_missing() {
    local missing=()
    for package in "${tilewarp_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

tilewarp_install_missing
