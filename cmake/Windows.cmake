# The Windows build (cmake/MinGW64.cmake): static libraries from the prefix of
# tools/cross-build-windows-libs.sh, both programs linked statically, tests run under Wine.

# pkg-config's static flags, without SDL's own main() and its GUI switch, which each program
# decides for itself.
foreach(module PIXMAN FREETYPE LIBPNG LIBJPEG SDL2)
  set(flags ${${module}_STATIC_LDFLAGS})
  list(REMOVE_ITEM flags -lmingw32 -lSDL2main -mwindows)
  set_target_properties(PkgConfig::${module} PROPERTIES INTERFACE_LINK_LIBRARIES "${flags}"
    INTERFACE_LINK_OPTIONS "")
endforeach()
# SDL's headers, included as <SDL.h>, must not rename main().
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS SDL_MAIN_HANDLED)
# pixman is linked as a static library.
set_property(TARGET PkgConfig::PIXMAN APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS PIXMAN_API=)
# Windows 10's API (per-monitor DPI awareness, touch metrics), Unicode calls throughout.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE NOMINMAX
  WIN32_LEAN_AND_MEAN _USE_MATH_DEFINES)
# Optimised as the Linux build is (-O2), without its debugging information.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Tests run under Wine, in a Wine prefix of the build's own.
find_program(PIXBROOK_WINE wine)
if(PIXBROOK_WINE)
  set(PIXBROOK_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix")
  set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/tools/wine-run.sh")
  string(APPEND PIXBROOK_UNIT_ENVIRONMENT ";PIXBROOK_WINEPREFIX=${PIXBROOK_WINEPREFIX}")
endif()

# The programs' icon, manifest and version information, as a resource script of their own.
enable_language(RC)
set(PIXBROOK_ICO "${CMAKE_BINARY_DIR}/windows/pixbrook.ico")
set(PIXBROOK_ICON_PNGS "")
foreach(size 16 24 32 48 64 128 256)
  list(APPEND PIXBROOK_ICON_PNGS "${CMAKE_SOURCE_DIR}/dist/icons/pixbrook-${size}.png")
endforeach()
add_custom_command(OUTPUT "${PIXBROOK_ICO}"
  COMMAND convert ${PIXBROOK_ICON_PNGS} "${PIXBROOK_ICO}"
  DEPENDS ${PIXBROOK_ICON_PNGS} COMMENT "Windows icon" VERBATIM)
string(REPLACE "." "," PIXBROOK_VERSION_COMMAS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
set(PIXBROOK_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
set(PIXBROOK_MANIFEST "${CMAKE_BINARY_DIR}/windows/pixbrook.manifest")
configure_file(dist/windows/pixbrook.manifest.in "${PIXBROOK_MANIFEST}" @ONLY)

function(pixbrook_windows_resources target description)
  set(PIXBROOK_PROGRAM ${target})
  set(PIXBROOK_DESCRIPTION "${description}")
  set(rc "${CMAKE_BINARY_DIR}/windows/${target}.rc")
  configure_file("${CMAKE_SOURCE_DIR}/dist/windows/pixbrook.rc.in" "${rc}" @ONLY)
  set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${PIXBROOK_ICO};${PIXBROOK_MANIFEST}")
  target_sources(${target} PRIVATE "${rc}")
endfunction()

# Both programs statically linked, with their resources; pixbrook.exe without a console window.
function(pixbrook_windows_programs)
  pixbrook_windows_resources(pixbrook "Pixbrook display test")
  pixbrook_windows_resources(pixbrook-cli "Pixbrook command-line tool")
  target_link_options(pixbrook PRIVATE -mwindows)
endfunction()

# Tests of POSIX services (named pipes, sockets and flock, the environment, the DRM tree and the
# input devices of Linux, fontconfig, the command-line tool spawned with its streams redirected,
# the sound output's driver chosen through the environment), left out of the Windows build; the
# Windows services have tests of their own (Windows*Test.cpp), and the Windows programs are
# tested whole under Wine (tests/windows).
set(PIXBROOK_POSIX_ONLY_TESTS
  "/(EdidCliTest|EdidFileTest|LocalSystemTest|SettingsTest|SysfsDrmRegistryTest|ConnectorMatchTest|AudioDeviceTest|CliTest|CliFontFallbackTest|SafeFileTest|TouchSlotsTest)\\.cpp$")
