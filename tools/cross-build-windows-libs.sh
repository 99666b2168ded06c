#!/bin/bash
# Cross-builds the libraries of the Windows build (zlib, libpng, libjpeg-turbo, FreeType, pixman,
# SDL2, GoogleTest) as static libraries for x86_64-w64-mingw32, from Debian's own source
# packages, into a cache outside the work tree:
#   ${PIXBROOK_WIN_CACHE:-~/.cache/pixbrook-win}/<key>/prefix
# The key is a hash of the source versions, the recipe's number and the compiler's version, so a
# second run finds the prefix and only prints it. Bump the recipe's number when a change to this
# script or to cmake/MinGW64.cmake changes what it builds. apt gets a configuration of its own
# (sources list and state in the cache), with deb-src entries for the mirrors the machine
# already uses; the machine's apt set-up is not touched.
# Prints the prefix on its last line of standard output; progress goes to standard error.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cache=${PIXBROOK_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pixbrook-win}
jobs=${JOBS:-2}
host=x86_64-w64-mingw32
toolchain=$here/cmake/MinGW64.cmake
recipe=5
packages="zlib libpng1.6 libjpeg-turbo freetype pixman libsdl2"
# The Linux run-time package built from each source package.
runtime="zlib zlib1g
libpng1.6 libpng16-16
libjpeg-turbo libjpeg62-turbo
freetype libfreetype6
pixman libpixman-1-0
libsdl2 libsdl2-2.0-0"

say() { echo "cross-build-windows-libs: $*" >&2; }

# --- a private apt -----------------------------------------------------------------------
apt_dir=$cache/apt
apt_opts=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o "Dir::Etc::sourceparts=-"
  -o "Dir::State::lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o "Dir::State::status=$apt_dir/status" -o "APT::Sandbox::User=root" -q)

# deb-src lines for every "deb" source of the machine (one-line and deb822 files).
write_sources() {
  {
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      if [ -f "$f" ]; then sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f"; fi
    done
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      awk 'function flush() {
             if (types ~ /(^| )deb( |$)/ && uris != "")
               { n = split(uris, u, " "); m = split(suites, s, " ")
                 for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) {
                   line = "deb-src"; if (key != "") line = line " [signed-by=" key "]"
                   print line " " u[i] " " s[j] " " comps } }
             types = uris = suites = comps = key = "" }
           /^[[:space:]]*$/ { flush(); next }
           /^Types:/ { sub(/^Types:[[:space:]]*/, ""); types = $0 }
           /^URIs:/ { sub(/^URIs:[[:space:]]*/, ""); uris = $0 }
           /^Suites:/ { sub(/^Suites:[[:space:]]*/, ""); suites = $0 }
           /^Components:/ { sub(/^Components:[[:space:]]*/, ""); comps = $0 }
           /^Signed-By:/ { sub(/^Signed-By:[[:space:]]*/, ""); key = $0 }
           END { flush() }' "$f"
    done
  } | grep -E ' https?://[^ ]*debian' | sort -u
}

apt_update() {
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  : >"$apt_dir/status"
  write_sources >"$apt_dir/sources.list"
  [ -s "$apt_dir/sources.list" ] || { say "no Debian sources found in /etc/apt"; exit 1; }
  say "apt-get update (private lists in $apt_dir)"
  apt-get "${apt_opts[@]}" update >&2
}

# The source versions to try for each package, one "name version version..." a line: first the
# one the machine's own library comes from (so both builds draw with the same code), then the
# others the mirror lists, newest first.
source_versions() {
  local p bin installed available
  for p in $packages; do
    bin=$(echo "$runtime" | awk -v p="$p" '$1 == p {print $2}')
    installed=$(dpkg-query -W -f='${source:Version}' "$bin" 2>/dev/null || true)
    available=$(apt-cache "${apt_opts[@]}" showsrc --only-source "$p" 2>/dev/null |
      awk '/^Version:/ {print $2}' | sort -Vru)
    [ -n "$available" ] || return 1
    if echo "$available" | grep -qxF "$installed"; then
      available=$(echo "$installed"; echo "$available" | grep -vxF "$installed")
    fi
    echo "$p" $available
  done
}

cache_key() {
  {
    echo "$1" "recipe $recipe"
    $host-g++-posix --version | head -1
    dpkg-query -W -f='${Version}\n' libgtest-dev nlohmann-json3-dev
  } | sha256sum | cut -c1-16
}

[ -d "$apt_dir/lists" ] && versions=$(source_versions) || versions=""
if [ -z "$versions" ]; then
  apt_update
  versions=$(source_versions) || { say "a source package was not found"; exit 1; }
fi
key=$(cache_key "$(echo "$versions" | awk '{print $1, $2}')")
prefix=$cache/$key/prefix
if [ -f "$cache/$key/complete" ]; then
  echo "$prefix"
  exit 0
fi

# --- building -----------------------------------------------------------------------------
start=$(date +%s)
work=$cache/$key/work
rm -rf "$work" "$prefix" "$cache/$key/versions"
mkdir -p "$work" "$prefix"
cd "$work"

# Unpacks a package's source (with Debian's patches where the mirror has the whole source
# package, else the upstream tarball) and prints its folder. The versions are tried in order.
fetch() {
  local v dir
  for v in $(echo "$versions" | awk -v p="$1" '$1 == p {$1 = ""; print}'); do
    dir=$work/src-$1-$v
    rm -rf "$dir" && mkdir -p "$dir" && cd "$dir"
    if apt-get "${apt_opts[@]}" source --only-source "$1=$v" >"$dir.log" 2>&1; then
      say "$1 $v"
    elif apt-get "${apt_opts[@]}" source --tar-only --only-source "$1=$v" >"$dir.log" 2>&1; then
      say "$1 $v: no Debian diff on the mirror, the upstream tarball as it is"
      mkdir unpacked && tar -xf "$(ls ./*.orig.tar.* | head -1)" -C unpacked && cd unpacked
    else
      continue
    fi
    echo "$1 $v" >>"$cache/$key/versions"
    find "$PWD" -mindepth 1 -maxdepth 1 -type d ! -name unpacked | head -1
    return 0
  done
  say "$1: no version could be fetched (see $work/src-$1-*.log)"
  return 1
}

# The licence texts of a library, which travel with the programs that link it statically.
licence() {  # name, files under the source folder
  local name=$1 src=$2
  shift 2
  mkdir -p "$prefix/share/licenses/$name"
  for f in "$@"; do cp "$src/$f" "$prefix/share/licenses/$name/"; done
}

cmake_build() {  # source folder, cmake options...
  local src=$1
  shift
  cmake -S "$src" -B "$src/build-win" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DPIXBROOK_WINDOWS_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >&2
  cmake --build "$src/build-win" -j "$jobs" >&2
  cmake --install "$src/build-win" >&2
}

say "zlib"
src=$(fetch zlib)
# Debian's source leaves out the Windows makefiles; the library is its C files in one archive.
(
  cd "$src"
  for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
    inftrees trees uncompr zutil; do
    $host-gcc-posix -O2 -c $c.c -o $c.o
  done
  $host-ar rcs libz.a ./*.o
)
install -D -m 644 "$src/libz.a" "$prefix/lib/libz.a"
licence zlib "$src" LICENSE
install -D -m 644 -t "$prefix/include" "$src/zlib.h" "$src/zconf.h"
zver=$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$src/zlib.h")
mkdir -p "$prefix/lib/pkgconfig"
printf 'prefix=%s\nName: zlib\nDescription: zlib\nVersion: %s\nLibs: -L${prefix}/lib -lz\nCflags: -I${prefix}/include\n' \
  "$prefix" "$zver" >"$prefix/lib/pkgconfig/zlib.pc"

say "libpng"
src=$(fetch libpng1.6)
cmake_build "$src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix" -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_EXECUTABLES=ON
licence libpng "$src" LICENSE

say "libjpeg-turbo"
src=$(fetch libjpeg-turbo)
cmake_build "$src" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF \
  -DWITH_JAVA=OFF -DCMAKE_INSTALL_DOCDIR="$work/unused-doc" -DCMAKE_INSTALL_MANDIR="$work/unused-man"
licence libjpeg-turbo "$src" LICENSE.md README.ijg

say "FreeType"
src=$(fetch freetype)
# FreeType's gzip support uses the zlib above (its own copy would clash with it when linking).
cmake_build "$src" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
licence freetype "$src" LICENSE.TXT docs/FTL.TXT

say "pixman"
src=$(fetch pixman)
(
  mkdir -p "$src/build-win" && cd "$src/build-win"
  ../configure --host=$host CC=$host-gcc-posix --prefix="$prefix" --disable-shared --enable-static \
    --disable-gtk --disable-libpng --disable-openmp --disable-arm-iwmmxt >&2
  make -j "$jobs" -C pixman >&2
  make -C pixman install >&2
  make install-pkgconfigDATA >&2
)
licence pixman "$src" COPYING

say "SDL2"
src=$(fetch libsdl2)
# Only what the programs use: video with its renderers, audio, events, timers and threads; no
# joysticks, haptics, sensors, power or locale queries, and no OpenGL ES or Vulkan (Windows has
# neither without extra libraries), which also saves a third of the build.
cmake_build "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
  -DSDL_INSTALL_TESTS=OFF -DSDL_STATIC_PIC=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF \
  -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF \
  -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF
licence SDL2 "$src" LICENSE.txt

say "GoogleTest (Debian's libgtest-dev sources)"
cp -r /usr/src/googletest "$work/googletest"
cmake_build "$work/googletest" -Dgtest_disable_pthreads=OFF -DINSTALL_GTEST=ON

say "nlohmann-json (Debian's nlohmann-json3-dev headers and CMake package, header-only)"
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

rm -rf "$work"
touch "$cache/$key/complete"
say "built in $(($(date +%s) - start)) s: $prefix"
echo "$prefix"
