#!/usr/bin/env bash
# Installs the Debian 12 packages Pelnor needs to build, run and test, when they are missing.
set -euo pipefail

packages=(
    # build
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libicu-dev libxcb1-dev
    libxcb-xfixes0-dev       # told when a compositing manager starts or stops
    libxcb-composite0-dev libxcb-damage0-dev # the desktop manager's picture, and its repaints
    qt6-tools-dev            # Qt Designer plugin for the animated label
    libfontconfig-dev        # its configuration read early, on a second thread
    qt6-l10n-tools           # lupdate and lrelease for the English interface
    qt6-translations-l10n    # Qt's own texts (standard buttons and dialogs) in Japanese
    # a Japanese font for era names, weekday headers and holiday names
    fonts-noto-cjk
    # the look-alike drawn for the default face "Comic Sans MS", which Linux does not have
    fonts-comic-neue
    # sanitizers and fuzzing (clang with its runtime)
    clang libclang-rt-14-dev clang-format
    # end-to-end tests and benchmarks of the real program
    xvfb xauth x11-utils x11-xserver-utils xdotool faketime icewm imagemagick wmctrl
    dbus                     # a private session bus for the StatusNotifierItem test
    picom                    # a compositing manager on X11
    # a Wayland session: headless mutter with Xwayland, Qt's Wayland plugin as a session has it,
    # and mutter's screen pictures through pipewire
    mutter xwayland qt6-wayland pipewire wireplumber python3-gi gir1.2-glib-2.0
    gstreamer1.0-tools gstreamer1.0-pipewire gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    # desktops with a desktop manager's window, a wallpaper setter, a second monitor
    openbox pcmanfm-qt xfwm4 xfdesktop4 xfconf feh  # feh: a wallpaper set as setters do
    xserver-xorg-core xserver-xorg-video-dummy
    at-spi2-core python3-pyatspi  # the calendar read through the accessibility bus
    # the Debian package: dependencies found from the binaries, and its check
    dpkg-dev lintian
    appstream desktop-file-utils  # the metainfo and menu entry checked as software centres read them
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
