# The program: the presentation logic, the application shell and the `pixbrook` executable.

pixbrook_sources(PRESENTATION_SRCS presentation)
add_library(pb_presentation STATIC ${PRESENTATION_SRCS})
target_link_libraries(pb_presentation PUBLIC pb_patterns pb_toolkit)

pixbrook_sources(APP_SRCS app)
list(FILTER APP_SRCS EXCLUDE REGEX "/main\\.cpp$")
add_library(pb_app STATIC ${APP_SRCS})
target_link_libraries(pb_app PUBLIC pb_presentation pb_patterns pb_monitorinfo pb_toolkit)
if(TARGET pb_touchsound)
  target_link_libraries(pb_app PUBLIC pb_touchsound)
endif()

# The help button opens the home page when one is set; otherwise the user guide, found at run
# time from the program's own folder (installed), else in this source tree (run from a build).
file(RELATIVE_PATH PIXBROOK_INSTALLED_GUIDE "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DOCDIR}/guide.html")
target_compile_definitions(pb_app PRIVATE
  PIXBROOK_HOME_PAGE_SETTING="${PIXBROOK_HOME_PAGE}"
  PIXBROOK_INSTALLED_GUIDE="${PIXBROOK_INSTALLED_GUIDE}"
  PIXBROOK_SOURCE_GUIDE="${CMAKE_SOURCE_DIR}/docs/guide.html")

add_executable(pixbrook app/main.cpp)
target_link_libraries(pixbrook PRIVATE pb_app)
if(TARGET pb_toolkit_sdl)
  target_link_libraries(pixbrook PRIVATE pb_toolkit_sdl)
endif()
