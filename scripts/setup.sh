#!/usr/bin/env bash
# Installs what Tilewarp needs on Debian 12 or Debian 13, where it is missing: every package
# below has the same name in both. Sourced by play.sh with "play" (what building and playing
# need) and by test.sh with "all" (that and what the tests need); run alone, it installs all.
set -euo pipefail

# The compiler and build tools, Qt and SDL to build against, Qt's translation tools and its
# own texts' translations, the fonts the windows are drawn in (with CJK), and Qt's Wayland
# platform for a Wayland desktop.
tilewarp_play_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libsdl2-dev libxcb1-dev
    qt6-l10n-tools qt6-tools-dev gettext
    fonts-dejavu-core fonts-liberation2 fonts-noto-cjk qt6-translations-l10n
    qt6-wayland
)

# The tests, and the displays, desktops, sound servers and screen reader they play the game on.
tilewarp_test_packages=(
    locales
    libgtest-dev clang libclang-rt-dev clang-format
    xvfb xauth xdotool x11-utils x11-xserver-utils openbox imagemagick
    desktop-file-utils appstream time file dpkg-dev python3 git
    lintian
    at-spi2-core python3-pyatspi dbus-daemon dbus-bin
    pulseaudio pulseaudio-utils
    pipewire wireplumber pipewire-pulse
    orca speech-dispatcher libao4 procps
    weston xwayland
    mutter
    gdb
)

# tilewarp_install_missing PACKAGE...: installs those of the packages that are missing.
tilewarp_install_missing() {
    local missing=()
    for package in "$@"; do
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

case "${1:-all}" in
    play) tilewarp_install_missing "${tilewarp_play_packages[@]}" ;;
    all) tilewarp_install_missing "${tilewarp_play_packages[@]}" "${tilewarp_test_packages[@]}" ;;
    *)
        echo "setup.sh: install \"play\" or \"all\", not \"$1\"" >&2
        exit 2
        ;;
esac
