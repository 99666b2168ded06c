#!/bin/sh
# Installs the packages of debian-packages.txt that are not yet installed (Debian, Ubuntu):
#   tools/install-deps.sh run    what building and running the programs needs
#   tools/install-deps.sh test   that and what the tests and benchmarks need (the default)
#   tools/install-deps.sh lint   the tools of make format-check and make tidy
#   tools/install-deps.sh windows  the cross compiler, Wine and NSIS of the Windows build
# Elsewhere it checks with pkg-config and the PATH that the libraries and tools are there,
# names what is missing, and goes on when nothing is.
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
what=${1:-test}
case "$what" in
  run) sections="run" ;;
  test) sections="run test" ;;
  lint) sections="lint" ;;
  windows) sections="windows" ;;
  *) echo "usage: $0 [run|test|lint|windows]" >&2; exit 2 ;;
esac

# Without apt: the libraries the build links, the tools it runs.
check_without_apt() {
  modules="pixman-1 freetype2 fontconfig libpng libjpeg sdl2 nlohmann_json"
  [ "$what" = test ] && modules="$modules gtest gmock benchmark"
  missing=""
  for module in $modules; do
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

# Without apt, a list of tools: each named on the PATH.
check_tools_without_apt() {
  missing=""
  for tool in $(grep -v '^#' "$list"); do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
  done
  if [ -n "$missing" ]; then
    echo "Not found (install them with your system's package manager):$missing" >&2
    exit 1
  fi
}

if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
  if [ $# -gt 0 ]; then check_tools_without_apt; else check_without_apt; fi
  exit 0
fi

# The packages of the chosen sections: lines after "[section]", up to the next section.
packages=$(awk -v want=" $sections " '
  /^\[.*\]$/ { section = substr($0, 2, length($0) - 2); next }
  /^#/ || NF == 0 { next }
  index(want, " " section " ") { print $1 }' "$here/debian-packages.txt")

missing=""
for p in $packages; do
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
