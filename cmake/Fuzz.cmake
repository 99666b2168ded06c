# Fuzzing of the EDID reader and decoding.
# Every build: test_fuzz_corpus replays the stored inputs of tests/fuzz/corpus through the
# fuzz entry point. With -DPIXBROOK_FUZZ=ON and clang: fuzz_edid, the libFuzzer executable,
# built with AddressSanitizer and UndefinedBehaviorSanitizer, e.g.
#   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
#         -DPIXBROOK_FUZZ=ON -DPIXBROOK_BENCHMARKS=OFF
#   cmake --build build-fuzz --target fuzz_edid
#   build-fuzz/fuzz_edid -jobs=1 -max_total_time=300 /tmp/edid-corpus tests/fuzz/corpus
option(PIXBROOK_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

set(PIXBROOK_FUZZ_ENTRY ${CMAKE_SOURCE_DIR}/tests/fuzz/FuzzEdid.cpp)

add_executable(test_fuzz_corpus ${PIXBROOK_FUZZ_ENTRY} ${CMAKE_SOURCE_DIR}/tests/fuzz/ReplayCorpus.cpp)
target_link_libraries(test_fuzz_corpus PRIVATE pb_monitorinfo GTest::gtest GTest::gtest_main)
target_compile_definitions(test_fuzz_corpus PRIVATE PIXBROOK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
add_test(NAME fuzz_corpus COMMAND test_fuzz_corpus)
set_tests_properties(fuzz_corpus PROPERTIES LABELS unit ENVIRONMENT "${PIXBROOK_UNIT_ENVIRONMENT}")

if(PIXBROOK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PIXBROOK_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  # The library's sources are compiled into the fuzzer so that they carry its coverage
  # instrumentation; the other targets stay as they are.
  add_executable(fuzz_edid ${PIXBROOK_FUZZ_ENTRY} ${pb_monitorinfo_SOURCES})
  target_include_directories(fuzz_edid PRIVATE
    ${PIXBROOK_LAYER_INCLUDE}/monitorinfo)
  target_link_libraries(fuzz_edid PRIVATE pb_toolkit ${PIXBROOK_SYSTEM})
  target_compile_options(fuzz_edid PRIVATE -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer)
  target_link_options(fuzz_edid PRIVATE -fsanitize=fuzzer,address,undefined)
endif()

# The touch fuzzer: random touch input through the six touch tests, a developer's tool run by
# tools/touch-fuzz.sh (not a test: it runs for as long as it is asked to).
add_executable(touch_fuzz EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/fuzz/TouchFuzz.cpp)
target_link_libraries(touch_fuzz PRIVATE pb_touchsound pb_assets)
