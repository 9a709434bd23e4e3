# The web build, configured by scripts/web through emcmake (Debian's
# Emscripten). Emscripten looks for packages only in its wasm sysroot, so
# the libraries come from here instead:
# - nlohmann's JSON headers, copied into a folder of their own (putting
#   /usr/include on the path would hide the sysroot's C library);
# - FriBidi, compiled from its Debian source (HB_FRIBIDI_SOURCE) as a
#   static library;
# - stb_truetype for the text, header only.
# One build makes both programs from one compile of the game's libraries:
# the site (build/web/) and the headless game for node (build/web-node/,
# which the scenario check runs); they differ only in how they are linked.

set(HB_FRIBIDI_SOURCE "" CACHE PATH "FriBidi's unpacked source (scripts/web fetches it)")
set(HB_NLOHMANN_DIR "/usr/include/nlohmann" CACHE PATH "nlohmann-json's header folder")
set(HB_STB_DIR "/usr/include/stb" CACHE PATH "the stb headers (libstb-dev)")
set(HB_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "DejaVu Sans (fonts-dejavu-core)")
set(HB_ICON_FONT "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"
    CACHE FILEPATH "The interface's pictures (fonts-font-awesome)")
set(HB_WEB_SITE_DIR "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "where the site is written")
set(HB_WEB_NODE_DIR "${CMAKE_SOURCE_DIR}/build/web-node" CACHE PATH "where the node build of the game is written")

# Exceptions are off by default in Emscripten; the game catches some.
# libc++ 13 has its coroutines only under std::experimental (Coroutine.h).
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

set(HB_THIRD_PARTY_INCLUDE ${CMAKE_BINARY_DIR}/third-party/include)
file(COPY ${HB_NLOHMANN_DIR} DESTINATION ${HB_THIRD_PARTY_INCLUDE})
add_library(hb_json INTERFACE)
target_include_directories(hb_json SYSTEM INTERFACE ${HB_THIRD_PARTY_INCLUDE})

if(NOT EXISTS "${HB_FRIBIDI_SOURCE}/lib/fribidi.h")
  message(FATAL_ERROR "HB_FRIBIDI_SOURCE must name FriBidi's unpacked source (scripts/web fetches it)")
endif()
set(HB_FRIBIDI_CONFIG ${CMAKE_BINARY_DIR}/fribidi-config)
file(READ ${HB_FRIBIDI_SOURCE}/configure.ac HB_FRIBIDI_CONFIGURE)
foreach(part major minor micro interface)
  string(REGEX MATCH "fribidi_${part}_version, ([0-9]+)" _ "${HB_FRIBIDI_CONFIGURE}")
  string(TOUPPER ${part} PART)
  set(FRIBIDI_${PART}_VERSION ${CMAKE_MATCH_1})
endforeach()
set(PACKAGE fribidi)
set(PACKAGE_NAME "GNU FriBidi")
set(PACKAGE_BUGREPORT "")
set(FRIBIDI_VERSION "${FRIBIDI_MAJOR_VERSION}.${FRIBIDI_MINOR_VERSION}.${FRIBIDI_MICRO_VERSION}")
set(SIZEOF_INT 4)
set(FRIBIDI_MSVC_BUILD_PLACEHOLDER "")
configure_file(${HB_FRIBIDI_SOURCE}/lib/fribidi-config.h.in ${HB_FRIBIDI_CONFIG}/fribidi-config.h @ONLY)
file(GLOB HB_FRIBIDI_SOURCES ${HB_FRIBIDI_SOURCE}/lib/*.c)
enable_language(C)
add_library(hb_fribidi STATIC ${HB_FRIBIDI_SOURCES})
target_compile_definitions(hb_fribidi PRIVATE HAVE_STDLIB_H=1 HAVE_STRING_H=1 HAVE_STRINGIZE=1 STDC_HEADERS=1
                                              FRIBIDI_BUILD)
target_compile_options(hb_fribidi PRIVATE -w)  # its own code, not ours to warn about
target_include_directories(hb_fribidi PUBLIC ${HB_FRIBIDI_CONFIG} ${HB_FRIBIDI_SOURCE}/lib)
set_target_properties(hb_fribidi PROPERTIES UNITY_BUILD OFF)

# Node: the real file system (data folders as natively), synchronous
# compilation (the loader's asynchronous path cannot open a local file).
set(HB_NODE_LINK_OPTIONS -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
                         -sWASM_ASYNC_COMPILATION=0)

# The browser: WebGL2 only, the data folder in IndexedDB (the page mounts
# it), the fonts (text and the icons' pictures) preloaded into hoofbeat.data.
set(HB_BROWSER_LINK_OPTIONS
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -lidbfs.js -sFORCE_FILESYSTEM=1 "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS']"
    "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
    "SHELL:--preload-file ${HB_FONT_DIR}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${HB_FONT_DIR}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf"
    "SHELL:--preload-file ${HB_ICON_FONT}@/fonts/fontawesome-webfont.ttf")

macro(hb_add_web_executables)
  add_executable(hoofbeat_headless apps/main.cpp apps/NoFrontend.cpp)
  target_link_libraries(hoofbeat_headless PRIVATE hb_app hb_game)
  target_link_options(hoofbeat_headless PRIVATE ${HB_NODE_LINK_OPTIONS})
  set_target_properties(hoofbeat_headless PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HB_WEB_NODE_DIR})

  file(GLOB HB_GL_SOURCES CONFIGURE_DEPENDS platform/gl/*.cpp)
  file(GLOB HB_WEB_SOURCES CONFIGURE_DEPENDS platform/web/*.cpp)
  list(FILTER HB_WEB_SOURCES EXCLUDE REGEX ".*/FetchHttp\\.cpp$")
  add_library(hb_web STATIC ${HB_GL_SOURCES} ${HB_WEB_SOURCES})
  target_include_directories(hb_web PRIVATE ${HB_PLATFORM_ROOT})
  target_include_directories(hb_web SYSTEM PUBLIC ${HB_STB_DIR})
  target_link_libraries(hb_web PUBLIC hb_platform)
  add_executable(hoofbeat apps/main.cpp apps/WebFrontend.cpp)
  target_link_libraries(hoofbeat PRIVATE hb_app hb_game hb_web)
  target_link_options(hoofbeat PRIVATE ${HB_BROWSER_LINK_OPTIONS})
  set_target_properties(hoofbeat PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HB_WEB_SITE_DIR})
  add_custom_target(
    hoofbeat_site ALL
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/platform/web/index.html
            ${HB_WEB_SITE_DIR}/index.html
    DEPENDS hoofbeat ${CMAKE_SOURCE_DIR}/platform/web/index.html
    COMMENT "The site: index.html beside hoofbeat.js, .wasm and .data")
endmacro()
