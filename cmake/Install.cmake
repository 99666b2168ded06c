# Install rules and the .deb package: both programs, the desktop entry, icons, AppStream
# metainfo, man pages, the user guide and the photographs' credits.
set(PIXBROOK_APP_ID "io.github.pixbrook.Pixbrook")

install(TARGETS pixbrook pixbrook-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES dist/pixbrook.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/icons/pixbrook.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES dist/icons/pixbrook-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME pixbrook.png)
endforeach()
# The build's home page, when it has one, is the project's address in software centres.
set(PIXBROOK_METAINFO_URL "")
if(PIXBROOK_HOME_PAGE)
  set(PIXBROOK_METAINFO_URL "\n  <url type=\"homepage\">${PIXBROOK_HOME_PAGE}</url>")
endif()
configure_file(dist/pixbrook.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/dist/${PIXBROOK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${PIXBROOK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES dist/man/pixbrook.1 dist/man/pixbrook-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES docs/guide.html CREDITS.md README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The .deb: `make package` (or `cpack` in the build folder).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pixbrook)
set(CPACK_PACKAGE_VENDOR "Pixbrook")
set(CPACK_PACKAGE_CONTACT "Pixbrook developers <pixbrook@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen display test patterns")
set(CPACK_PACKAGE_DESCRIPTION
    "Pixbrook fills a monitor with test patterns drawn exact to the pixel, shows its EDID, and tests touch screens and speakers.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY pixbrook)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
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

# Install and package checks: scripts run against this build.
pixbrook_script_tests(install 300
  "PIXBROOK_BUILD_DIR=${CMAKE_BINARY_DIR};PIXBROOK_VERSION=${PROJECT_VERSION};PIXBROOK_HOME_PAGE=${PIXBROOK_HOME_PAGE}")
