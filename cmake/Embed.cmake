# Writes a C++ source that registers every data file as a text resource,
# keyed by its path below the project root without the extension
# ("Languages/English"), as the game looks them up.
set(body "")
set(index 0)
foreach(file IN LISTS FILES)
  file(RELATIVE_PATH rel "${ROOT}" "${file}")
  string(REGEX REPLACE "\\.[^./]*$" "" key "${rel}")
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "static const unsigned char kData${index}[] = {${bytes} 0};\n")
  string(APPEND calls "  r.AddText(\"${key}\", std::string(reinterpret_cast<const char*>(kData${index}), sizeof(kData${index}) - 1));\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUT}.tmp" "// Generated at build time from Languages/ and Json/. Do not edit.\n#include <string>\n#include \"platform/engine/Resources.h\"\n\n${body}\nvoid RegisterEmbeddedData(eng::Resources& r) {\n  (void)r;\n${calls}}\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
