#!/usr/bin/env bash
# Installs every Debian package needed to build, test and run the game.
# Idempotent and quiet when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git clang-format clang
  clang-16 libclang-rt-16-dev
  libsdl2-dev libgl-dev libepoxy-dev libfreetype-dev
  nlohmann-json3-dev libpugixml-dev libstb-dev
  libogg-dev libvorbis-dev
  libluajit-5.1-dev
  libvlc-dev vlc-plugin-base vlc-plugin-video-output
  libpcre2-dev libmbedtls-dev ca-certificates
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri libegl-mesa0 mesa-utils
  uidmap
  ffmpeg zlib1g-dev
  fonts-dejavu-core fonts-liberation2 fonts-freefont-otf
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
