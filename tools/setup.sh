#!/usr/bin/env bash
# Installs what building and testing Reelkeep needs on Debian 12, when missing;
# with --fuzz, also clang and its libFuzzer runtime for the fuzz targets.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev libgl1-mesa-dev libgtest-dev googletest
          fonts-liberation fonts-dejavu-core poppler-utils)
[[ "${1:-}" == --fuzz ]] && packages+=(clang libclang-rt-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi
