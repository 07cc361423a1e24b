#!/usr/bin/env bash
# Shared set-up for ./play, ./check and ./bench: installs the Debian packages the build needs when
# they are missing, then configures a CMake build folder. Sourced, not run.
set -euo pipefail

ORRIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ORRIN_PACKAGES=(
  g++ cmake ninja-build pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsimdjson-dev libsqlite3-dev
  libcurl4-openssl-dev libcpp-httplib-dev libssl-dev openssl libsodium-dev
  libsecret-1-dev gnome-keyring dbus-daemon
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev fonts-dejavu-core
  libgtk-3-dev libwebkit2gtk-4.1-dev
  libespeak-ng-dev espeak-ng-data
  xvfb xauth xdotool openbox
)
# The browser build on top: Debian's emscripten, and dpkg-dev for `apt-get source` of the C
# libraries scripts/web-deps.sh compiles with it.
ORRIN_WEB_PACKAGES=(emscripten dpkg-dev)

orrin_install_packages() {
  local missing=()
  for p in "${ORRIN_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "setup: installing ${missing[*]}" >&2
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# orrin_configure BUILD_DIR [cmake args...]
orrin_configure() {
  local dir="$1"; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ORRIN_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >&2
  fi
}

orrin_jobs() { nproc 2>/dev/null || echo 2; }
