# Tests that the toolkit's layers hold: a source in a lower layer that includes a header of a
# layer above it (or of a sibling it does not link) must fail to compile. Each probe is a target
# outside the default build; its test builds it and passes when the build fails. One probe that
# includes only headers beneath it must compile, so a failure means the rule, not the setup.
set(PIXBROOK_LAYER_PROBES
  #  layer          includes (from above or beside it)
  pb_tk_base        toolkit/text/Font.h
  pb_tk_text        toolkit/raster/Bitmap.h
  pb_tk_raster      toolkit/ui/Control.h
  pb_tk_raster      toolkit/imagefile/PngFile.h
  pb_tk_raster      toolkit/frame/WindowPainter.h
  pb_tk_imagefile   toolkit/ui/Control.h
  pb_tk_ui          toolkit/frame/FrameBuilder.h
  pb_tk_frame       toolkit/platform/Application.h
  pb_tk_media       toolkit/raster/Bitmap.h
  pb_tk_input       toolkit/ui/Events.h
  pb_tk_display     toolkit/raster/Bitmap.h
  pb_tk_platform    toolkit/sdl/Presenter.h)
set(PIXBROOK_LAYER_ALLOWED
  pb_tk_platform    "toolkit/frame/FrameBuilder.h;toolkit/media/AudioDevice.h;toolkit/input/TouchFrame.h;toolkit/display/Monitors.h;toolkit/base/Clock.h")

set(probe_dir "${CMAKE_BINARY_DIR}/layer-probes")
function(pixbrook_layer_probe name layer headers should_compile)
  set(text "")
  foreach(h ${headers})
    string(APPEND text "#include \"${h}\"\n")
  endforeach()
  file(WRITE "${probe_dir}/${name}.cpp" "${text}")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL "${probe_dir}/${name}.cpp")
  target_link_libraries(${name} PRIVATE ${layer})
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${name})
  set_tests_properties(${name} PROPERTIES LABELS "unit;layers" RESOURCE_LOCK build-folder)
  if(NOT should_compile)
    set_tests_properties(${name} PROPERTIES WILL_FAIL TRUE)
  endif()
endfunction()

list(LENGTH PIXBROOK_LAYER_PROBES n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET PIXBROOK_LAYER_PROBES ${i} layer)
  list(GET PIXBROOK_LAYER_PROBES ${j} header)
  string(REGEX REPLACE "^toolkit/([a-z0-9]+)/.*" "\\1" above "${header}")
  string(REPLACE "pb_tk_" "" below "${layer}")
  pixbrook_layer_probe(layer_probe_${below}_includes_${above} ${layer} ${header} FALSE)
endforeach()
list(GET PIXBROOK_LAYER_ALLOWED 0 layer)
list(GET PIXBROOK_LAYER_ALLOWED 1 headers)
pixbrook_layer_probe(layer_probe_platform_includes_below ${layer} "${headers}" TRUE)
