#!/usr/bin/env bash
# Installs on Debian 12, only what is missing, what building the game needs; with --play only
# what playing needs, without the tools that build and run the tests (the web build's in Chromium
# too) and check the package; with --windows only what cross-building the Windows zip needs.
set -euo pipefail

packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-mixer-dev)
if [ "${1:-}" != "--play" ]; then
    packages+=(libgtest-dev libbenchmark-dev libpng-dev python3 xvfb xdotool x11-utils x11-apps
               file lintian desktop-file-utils appstream openbox clang libclang-rt-dev
               emscripten chromium)
    # A Node.js from elsewhere brings its own npm; Debian's would replace it.
    if ! command -v npm >/dev/null; then
        packages+=(npm)
    fi
fi
# Cross-building the Windows zip; the tests run it under Wine.
windows=(g++-mingw-w64-x86-64-posix dpkg-dev zip googletest)
case "${1:-}" in
    --play) ;;
    --windows) packages=(cmake "${windows[@]}") ;;
    *) packages+=("${windows[@]}" wine64 unzip) ;;
esac
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi
