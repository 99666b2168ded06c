#!/bin/bash
# Cross-builds targets of the Windows build: the libraries once (tools/cross-build-windows-libs.sh,
# cached), then the given targets in BUILD_FOLDER with cmake/MinGW64.cmake.
#   tools/windows-build.sh BUILD_FOLDER TARGET...
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
prefix=$("$here/tools/cross-build-windows-libs.sh" | tail -1)
# Configured again only when the library prefix (its versions) changed, then from an empty
# cache: pkg-config's findings are cached and would still name the old prefix's folders.
# PIXBROOK_WINDOWS_WERROR=ON (make windows-test) makes warnings errors; the folder keeps that
# for later builds.
if ! grep -qxF "PIXBROOK_WINDOWS_PREFIX:PATH=$prefix" "$build/CMakeCache.txt" 2>/dev/null; then
  rm -f "$build/CMakeCache.txt"
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/cmake/MinGW64.cmake" \
    -DPIXBROOK_WINDOWS_PREFIX:PATH="$prefix" -DCMAKE_BUILD_TYPE=Release -DPIXBROOK_BENCHMARKS=OFF
fi
if [ "${PIXBROOK_WINDOWS_WERROR:-}" = ON ]; then
  cmake -S "$here" -B "$build" -DPIXBROOK_WERROR=ON >/dev/null
fi
cmake --build "$build" -j "${JOBS:-2}" --target "$@"
