#!/bin/sh
# Installs the packages listed in debian-packages.txt that are not yet installed (Debian,
# Ubuntu). Elsewhere it checks with pkg-config and the PATH that the libraries and tools are
# there, names what is missing, and goes on when nothing is.
set -e
here=$(cd "$(dirname "$0")/.." && pwd)

# Without apt: the libraries the build links, the tools it runs.
check_without_apt() {
  missing=""
  for module in pixman-1 freetype2 fontconfig libpng libjpeg sdl2 SDL2_mixer gtest gmock benchmark nlohmann_json; do
    pkg-config --exists "$module" 2>/dev/null || missing="$missing $module"
  done
  for tool in cmake ninja pkg-config c++ python3; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
  done
  if [ -n "$missing" ]; then
    echo "Not found (install them with your system's package manager):$missing" >&2
    exit 1
  fi
  for module in x11 xrandr wayland-client; do
    pkg-config --exists "$module" 2>/dev/null || echo "Optional, not found: $module" >&2
  done
}

if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
  check_without_apt
  exit 0
fi

missing=""
for p in $(grep -v '^#' "$here/debian-packages.txt"); do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  case "$status" in
    *" installed") ;;
    *) missing="$missing $p" ;;
  esac
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends $missing
