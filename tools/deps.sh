#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# `tools/deps.sh fuzz` adds clang and its libFuzzer, for the fuzz preset (tests/fuzz).
set -euo pipefail
pkgs=(cmake g++ pkg-config make libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
      libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libgtest-dev libgmock-dev
      libbenchmark-dev python3 librsvg2-dev libcairo2-dev libpixman-1-dev libxml2-dev)
if [ "${1:-}" = fuzz ]; then pkgs+=(clang libclang-rt-14-dev); fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
