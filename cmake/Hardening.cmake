# Release builds carry the distribution's hardening flags, as dpkg-buildflags gives them with
# every hardening feature on: fortified library calls, stack protection, read-only relocations
# bound at start-up. The build type keeps choosing optimisation and debug information. Not in
# the Windows build, whose linker and run-time know none of them.
option(PIXBROOK_HARDENING "Add dpkg-buildflags' hardening flags to release builds" ON)
find_program(PIXBROOK_DPKG_BUILDFLAGS dpkg-buildflags)
if(PIXBROOK_HARDENING AND NOT PIXBROOK_SANITIZE AND NOT WIN32 AND PIXBROOK_DPKG_BUILDFLAGS
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${PIXBROOK_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # Source paths stay as they are, so that a shared compiler cache serves every checkout.
    list(FILTER flags EXCLUDE REGEX "^(-O.*|-g.*|-f(file|debug|macro)-prefix-map=.*)$")
    if(kind STREQUAL LDFLAGS)
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
endif()
