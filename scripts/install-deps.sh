#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, only those missing.
set -euo pipefail
# desktop-file-utils, libxml2-utils, shared-mime-info and x11-utils check and
# use what the installer registers with the desktop; fonts-liberation gives
# Arial's measures, so that texts fit the windows' designed bounds.
packages=(g++ cmake ninja-build make libgtest-dev libgmock-dev qt6-base-dev
          libqscintilla2-qt6-dev xvfb xauth desktop-file-utils libxml2-utils
          shared-mime-info x11-utils fonts-liberation)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
