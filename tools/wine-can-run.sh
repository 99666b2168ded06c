#!/bin/sh
# Succeeds when this machine can run 64-bit Windows programs under Wine and cross-compile them:
# Wine and MinGW-w64 installed, on an x86-64 machine. Says why not otherwise.
if [ "$(uname -m)" != x86_64 ]; then echo "not an x86-64 machine" >&2; exit 1; fi
for tool in wine wineboot x86_64-w64-mingw32-g++-posix; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed" >&2; exit 1; }
done
exit 0
