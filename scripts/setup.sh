#!/usr/bin/env bash
# Installs what the build needs on a Debian 12 machine, when it is missing.
# Further package names given as arguments are installed as well.
set -euo pipefail
# fonts-urw-base35: the condensed sans (Nimbus Sans Narrow) the charts print their
# labels in when no chart font is chosen.
pkgs=(cmake g++ ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
      fonts-urw-base35 "$@")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
