# `make windows-package`: a portable zip and an NSIS installer of both programs, the user guide,
# the credits and the licences of the libraries linked into the programs.
set(PIXBROOK_STAGE "${CMAKE_BINARY_DIR}/package/Pixbrook-${PROJECT_VERSION}")
set(PIXBROOK_ZIP "${CMAKE_BINARY_DIR}/Pixbrook-${PROJECT_VERSION}-windows-x64.zip")
set(PIXBROOK_INSTALLER "${CMAKE_BINARY_DIR}/Pixbrook-${PROJECT_VERSION}-setup.exe")
add_custom_target(windows-package
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${PIXBROOK_STAGE}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${PIXBROOK_STAGE}"
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:pixbrook> $<TARGET_FILE:pixbrook-cli>
          "${CMAKE_SOURCE_DIR}/docs/guide.html" "${CMAKE_SOURCE_DIR}/README.md"
          "${CMAKE_SOURCE_DIR}/CREDITS.md" "${PIXBROOK_STAGE}"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${PIXBROOK_WINDOWS_PREFIX}/share/licenses"
          "${PIXBROOK_STAGE}/licences"
  COMMAND ${CMAKE_COMMAND} -E chdir "${CMAKE_BINARY_DIR}/package"
          ${CMAKE_COMMAND} -E tar cf "${PIXBROOK_ZIP}" --format=zip "Pixbrook-${PROJECT_VERSION}"
  COMMAND makensis -V2 -DVERSION=${PROJECT_VERSION} "-DSTAGE=${PIXBROOK_STAGE}"
          "-DOUTFILE=${PIXBROOK_INSTALLER}" "${CMAKE_SOURCE_DIR}/dist/windows/pixbrook.nsi"
  DEPENDS pixbrook pixbrook-cli
  COMMENT "Pixbrook-${PROJECT_VERSION}-windows-x64.zip and Pixbrook-${PROJECT_VERSION}-setup.exe"
  VERBATIM)
