# The Windows build (cmake/MinGW64.cmake): static libraries from the prefix of
# tools/cross-build-windows-libs.sh, both programs linked statically, tests run under Wine.

# pkg-config's static flags, without SDL's own main() and its GUI switch, which each program
# decides for itself.
foreach(module PIXMAN FREETYPE LIBPNG LIBJPEG SDL2)
  set(flags ${${module}_STATIC_LDFLAGS})
  list(REMOVE_ITEM flags -lmingw32 -lSDL2main -mwindows)
  set_target_properties(PkgConfig::${module} PROPERTIES INTERFACE_LINK_LIBRARIES "${flags}")
endforeach()
# SDL's headers, included as <SDL.h>, must not rename main().
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS SDL_MAIN_HANDLED)
# pixman is linked as a static library.
set_property(TARGET PkgConfig::PIXMAN APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS PIXMAN_API=)
# Windows 10's API (per-monitor DPI awareness, touch metrics), Unicode calls throughout.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE NOMINMAX
  WIN32_LEAN_AND_MEAN)
# Optimised as the Linux build is (-O2), without its debugging information.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
