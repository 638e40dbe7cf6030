#!/usr/bin/env bash
# Installs what the build needs on a Debian 12 machine, when it is missing.
# Further package names given as arguments are installed as well.
set -euo pipefail
# poppler-utils: pdftoppm, with which the printing tests look at the PDF they print.
# fonts-urw-base35: the condensed sans (Nimbus Sans Narrow) the charts print their
# labels in when no chart font is chosen; fonts-dejavu-core: the wide sans the label
# tests also fit the charts' labels in.
# clang, libclang-rt-14-dev: clang++ with libFuzzer and the sanitizers' runtimes,
# for the fuzz targets.
pkgs=(cmake g++ ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
      poppler-utils fonts-urw-base35 fonts-dejavu-core clang libclang-rt-14-dev "$@")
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
