# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads, so std::thread
# works). The libraries come from tools/cross-build-windows-libs.sh; pass its prefix as
# PIXBROOK_WINDOWS_PREFIX.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(PIXBROOK_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PIXBROOK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PIXBROOK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${PIXBROOK_MINGW}-windres)
set(CMAKE_AR ${PIXBROOK_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${PIXBROOK_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

# Try-compiles see the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PIXBROOK_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${PIXBROOK_MINGW} ${PIXBROOK_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only the prefix's own .pc files, never the build machine's.
if(PIXBROOK_WINDOWS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} "${PIXBROOK_WINDOWS_PREFIX}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
endif()

# The C and C++ run-times go into the programs, so they run from any folder.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
