#!/bin/sh
# Installs the Debian packages listed in debian-packages.txt that are not yet installed.
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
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
