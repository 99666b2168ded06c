# Include paths by layer. Sources name headers by folder ("toolkit/raster/Canvas.h"); each folder
# is reachable from a directory of the build that holds a link to that folder and nothing else,
# so a target sees only the folders of the targets it links.
set(PIXBROOK_LAYER_INCLUDE "${CMAKE_BINARY_DIR}/layers")

# Sources of one folder (not recursive); re-globbed on every build.
function(pixbrook_sources out dir)
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# The include directory that reaches folder (and nothing else): for "toolkit/raster" it is
# ${PIXBROOK_LAYER_INCLUDE}/toolkit_raster, holding toolkit/raster, a link to the source folder.
function(pixbrook_layer_dir out folder)
  string(REPLACE "/" "_" key "${folder}")
  set(${out} "${PIXBROOK_LAYER_INCLUDE}/${key}" PARENT_SCOPE)
endfunction()

# Makes the link behind pixbrook_layer_dir(folder).
function(pixbrook_layer_links folder)
  pixbrook_layer_dir(dir ${folder})
  set(link "${dir}/${folder}")
  if(NOT IS_SYMLINK "${link}")
    get_filename_component(parent "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${link}" SYMBOLIC)
  endif()
endfunction()

# A library of the sources of folder, minus those matching the optional EXCLUDE regex, whose
# headers are public to whatever links it. A folder of headers alone is an interface library.
function(pixbrook_layer target folder)
  cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
  pixbrook_sources(srcs ${folder})
  if(ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  pixbrook_layer_links(${folder})
  pixbrook_layer_dir(dir ${folder})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC "${dir}")
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${dir}")
  endif()
  set(${target}_SOURCES ${srcs} PARENT_SCOPE)
endfunction()

# pixbrook_layer, then links the target to the layers beneath it (PUBLIC, or INTERFACE for a
# folder of headers alone).
function(pixbrook_sublayer target folder)
  cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
  pixbrook_layer(${target} ${folder} EXCLUDE "${ARG_EXCLUDE}")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE ${ARG_UNPARSED_ARGUMENTS})
  else()
    target_link_libraries(${target} PUBLIC ${ARG_UNPARSED_ARGUMENTS})
  endif()
endfunction()
