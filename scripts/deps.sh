#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-ibase qt6-multimedia-dev libqt6multimedia6
  firebird3.0-server-core firebird3.0-server firebird3.0-utils firebird-dev libfbclient2
  libxlsxwriter-dev libsodium-dev libcurl4-openssl-dev libjpeg-dev
  libgtest-dev googletest
  python3 python3-aiosmtpd openssl unzip poppler-utils qt6-translations-l10n
  xdg-utils
  fonts-dejavu-core fonts-dejavu-extra
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
