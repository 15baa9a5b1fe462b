#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, testing and running need, and only
# those that are missing. Runs as root (or through sudo when it is there).
# `setup.sh fuzz` adds clang and its fuzzer runtime, for the fuzz preset.
set -euo pipefail

packages=(
    g++ cmake ninja-build
    qt6-base-dev qt6-svg-dev libqt6svg6 libicu-dev
    libarchive-dev libxml2-dev libpoppler-cpp-dev
    fonts-liberation2 fonts-noto-core fonts-noto-cjk
    libgtest-dev libgmock-dev libbenchmark-dev
    dpkg-dev file
    lintian appstream desktop-file-utils
    locales
)
if [[ "${1:-}" == fuzz ]]; then
    packages+=(clang libclang-rt-dev)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

sudo=()
if ((EUID != 0)); then
    sudo=(sudo)
fi
if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi

# A locale with a decimal comma, for the tests that the program's figures ignore it.
if ! locale -a | grep -qx 'de_DE.utf8'; then
    echo "Generating the de_DE.UTF-8 locale"
    "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
