# Include paths by layer. Sources name headers by folder ("toolkit/Canvas.h"); each folder is
# reachable from a directory of the build that holds a link to that folder and nothing else,
# so a target sees only the folders of the targets it links.
set(PIXBROOK_LAYER_INCLUDE "${CMAKE_BINARY_DIR}/layers")

# Sources of one folder (not recursive); re-globbed on every build.
function(pixbrook_sources out dir)
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# Makes ${PIXBROOK_LAYER_INCLUDE}/<folder>/<folder>, a link to the source folder.
function(pixbrook_layer_links folder)
  set(dir "${PIXBROOK_LAYER_INCLUDE}/${folder}")
  if(NOT IS_SYMLINK "${dir}/${folder}")
    file(MAKE_DIRECTORY "${dir}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${dir}/${folder}" SYMBOLIC)
  endif()
endfunction()

# A static library of the sources of folder, minus those matching the optional EXCLUDE regex.
# A top-level folder's headers are public to whatever links the library; a subfolder's
# (toolkit/posix) are reached through its parent's.
function(pixbrook_layer target folder)
  cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
  pixbrook_sources(srcs ${folder})
  if(ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  add_library(${target} STATIC ${srcs})
  if(NOT folder MATCHES "/")
    pixbrook_layer_links(${folder})
    target_include_directories(${target} PUBLIC "${PIXBROOK_LAYER_INCLUDE}/${folder}")
  endif()
  set(${target}_SOURCES ${srcs} PARENT_SCOPE)
endfunction()
