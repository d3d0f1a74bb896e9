#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; skips what is present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config mold
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-tools-dev-tools
  libqt6svg6 qt6-image-formats-plugins
  libxlsxwriter-dev python3-openpyxl
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format clang-tidy
  fonts-liberation2 fonts-dejavu-core
  lame
  xvfb xauth openbox
  desktop-file-utils shared-mime-info libglib2.0-bin xdg-utils xdg-user-dirs
  libfile-mimeinfo-perl qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
