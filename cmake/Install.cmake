# Install rules and the .deb package: both programs, the desktop entry, icons, AppStream
# metainfo, man pages, the user guide, the copyright file, the changelog and the photographs'
# credits. Desktop entry, icon and metainfo are named after the application's ID.
set(PIXBROOK_APP_ID "io.github.pixbrook.Pixbrook")
set(PIXBROOK_MAINTAINER "Pixbrook developers <pixbrook@users.noreply.github.com>" CACHE STRING
    "Maintainer of the .deb and signer of its changelog: Name <address>")
# Where software centres fetch the screenshots of dist/screenshots/ from.
set(PIXBROOK_SCREENSHOT_URL
    "https://raw.githubusercontent.com/pixbrook/pixbrook/v${PROJECT_VERSION}/dist/screenshots"
    CACHE STRING "Address of the folder that serves dist/screenshots/")

install(TARGETS pixbrook pixbrook-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES dist/${PIXBROOK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/icons/pixbrook.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${PIXBROOK_APP_ID}.svg)
foreach(size 16 24 32 48 64 128 256)
  install(FILES dist/icons/pixbrook-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${PIXBROOK_APP_ID}.png)
endforeach()
# The build's home page, when it has one, is the project's address in software centres.
set(PIXBROOK_METAINFO_URL "")
if(PIXBROOK_HOME_PAGE)
  set(PIXBROOK_METAINFO_URL "\n  <url type=\"homepage\">${PIXBROOK_HOME_PAGE}</url>")
endif()
configure_file(dist/${PIXBROOK_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/dist/${PIXBROOK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${PIXBROOK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Man pages and the changelog are installed compressed, without a time stamp in the file, so
# that the same sources give the same package. They are made when CMake runs, so that
# installing needs no other target than the two programs.
function(pixbrook_gzip source out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
  get_filename_component(dir "${out}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  execute_process(COMMAND gzip -9nc "${source}" OUTPUT_FILE "${out}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()
foreach(page pixbrook.1 pixbrook-cli.1)
  pixbrook_gzip(${CMAKE_SOURCE_DIR}/dist/man/${page} ${CMAKE_BINARY_DIR}/dist/man/${page}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/dist/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
configure_file(dist/changelog.in ${CMAKE_BINARY_DIR}/dist/changelog @ONLY)
pixbrook_gzip(${CMAKE_BINARY_DIR}/dist/changelog ${CMAKE_BINARY_DIR}/dist/changelog.gz)
install(FILES docs/guide.html CREDITS.md README.md dist/copyright ${CMAKE_BINARY_DIR}/dist/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The .deb: `make package` (or `cpack` in the build folder). Installing builds only the two
# programs, not everything.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pixbrook)
set(CPACK_PACKAGE_VENDOR "Pixbrook")
set(CPACK_PACKAGE_CONTACT "${PIXBROOK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen display test patterns")
set(CPACK_PACKAGE_DESCRIPTION "Pixbrook fills a monitor with test patterns drawn exact to the pixel:
dead or stuck pixels, uniformity, moiré and pixel clock, grey-scale and colour
tracking, gamma, text rendering, geometry and motion persistence. It shows the
monitor's EDID and tests touch screens and speakers.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY pixbrook)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# The libraries' package names come from the binaries themselves (dpkg-shlibdeps), so the
# package fits whichever Debian or Ubuntu release built it; the fonts are looked up by name.
find_program(PIXBROOK_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(PIXBROOK_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation, fonts-dejavu-core")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libsdl2-2.0-0, libfreetype6, libfontconfig1, libpixman-1-0, libpng16-16, libjpeg62-turbo | libjpeg-turbo8, libx11-6, fonts-liberation2 | fonts-liberation, fonts-dejavu-core")
endif()
include(CPack)
