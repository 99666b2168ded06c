# Writes one asset file as a C++ byte array (run with cmake -P).
# Inputs: IN (asset path), OUT (source to write), SYMBOL (array name), NAME (asset name).
file(READ "${IN}" hex HEX)
file(SIZE "${IN}" size)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# The trailing zero keeps the array non-empty for an empty file; it is not counted in the size.
file(WRITE "${OUT}.part"
  "// Generated from assets/${NAME}; do not edit.\n"
  "#include <cstddef>\n"
  "namespace pb::embedded {\n"
  "extern const unsigned char ${SYMBOL}[] = {${bytes}0};\n"
  "extern const std::size_t ${SYMBOL}_size = ${size};\n"
  "}  // namespace pb::embedded\n")
file(RENAME "${OUT}.part" "${OUT}")
