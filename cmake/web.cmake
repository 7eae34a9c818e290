# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The web build: the game compiled to WebAssembly with Emscripten, as a folder
# (site/) that any static web server can serve: index.html, index.js,
# index.wasm and index.data (the data files, unpacked under /data in the
# page's memory). Included by CMakeLists.txt under emcmake; scripts/web.sh
# runs it. The page's side is src/platform/web/page.js and shell.html.
enable_language(C)

set(BEADRANKS_WEB_DATA "" CACHE PATH "The game's data files, drawn by the desktop build's generator (build/data)")
# The page's icon is the generator's too, beside the data (build/icons).
set(WEB_ICON ${BEADRANKS_WEB_DATA}/../icons/hicolor/64x64/apps/beadranks.png)
set(WEB_DATA_FILES graphics-pda.vtp logo-pda.vtp font-pda.vtp desktop-pda.vtp ${BOARD_PAGES} sounds.vra)
list(TRANSFORM WEB_DATA_FILES PREPEND ${BEADRANKS_WEB_DATA}/)
foreach(file ${WEB_DATA_FILES} ${WEB_ICON})
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "BEADRANKS_WEB_DATA must name the desktop build's data folder (no ${file}); "
                        "scripts/web.sh builds it first")
  endif()
endforeach()

# The main loop as on the desktop, its sleeps made waits on the page by
# Asyncify, instead of one step per timer call (web_main.cpp): kept to measure
# the choice again (docs/web.md).
option(BEADRANKS_WEB_ASYNCIFY "Run the desktop's main loop through Asyncify instead of one step per timer call" OFF)

# zlib's inflate, for the sprite packages (third_party/zlib/README.md says why it is here).
file(GLOB ZLIB_INFLATE_SOURCES CONFIGURE_DEPENDS third_party/zlib/*.c)
add_library(zlib_inflate STATIC ${ZLIB_INFLATE_SOURCES})
target_compile_definitions(zlib_inflate PUBLIC NO_GZIP)
target_compile_options(zlib_inflate PRIVATE -w)
target_include_directories(zlib_inflate SYSTEM PUBLIC third_party/zlib)

# The game's libraries as on the desktop (src/CMakeLists.txt), with the web
# back end in place of the desktop's; web_main.cpp puts them together. No
# installed layout in a page: web_main.cpp always names the data folder.
add_custom_target(layering)
set(BEADRANKS_ZLIB zlib_inflate)
set(BEADRANKS_INSTALLED_DATA_FROM_BIN data)
add_subdirectory(src)
add_executable(beadranks_web src/app/web_main.cpp)
target_link_libraries(beadranks_web PRIVATE beadranks_app beadranks_platform_web)
if(BEADRANKS_WEB_ASYNCIFY)
  target_compile_definitions(beadranks_web PRIVATE BEADRANKS_WEB_ASYNCIFY)
  target_compile_definitions(beadranks_platform_web PRIVATE BEADRANKS_WEB_ASYNCIFY)
  target_link_options(beadranks_web PRIVATE -sASYNCIFY)
endif()
set(WEB_SHELL ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/shell.html)
set(WEB_PAGE_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/page.js)
set_target_properties(beadranks_web PROPERTIES OUTPUT_NAME index SUFFIX .html
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site
                      LINK_DEPENDS "${WEB_SHELL};${WEB_PAGE_SCRIPT};${WEB_DATA_FILES}")
target_link_options(beadranks_web PRIVATE
  --shell-file ${WEB_SHELL}
  --pre-js ${WEB_PAGE_SCRIPT}
  --preload-file ${BEADRANKS_WEB_DATA}@/data
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sMINIFY_HTML=0
  "-sEXPORTED_FUNCTIONS=_main,_beadranks_restart,_beadranks_page_closing,_beadranks_page_hidden,_beadranks_state,_beadranks_page_texts")

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/site/favicon.png
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_ICON} ${CMAKE_BINARY_DIR}/site/favicon.png
  DEPENDS ${WEB_ICON})
add_custom_target(web_icon ALL DEPENDS ${CMAKE_BINARY_DIR}/site/favicon.png)

# Installable and offline: the web app manifest with the generator's large
# icons, and the service worker that keeps the site's files (written after
# every build, named by what the files hold: cmake/web_service_worker.cmake).
set(WEB_OFFLINE_FILES index.html index.js index.wasm index.data favicon.png manifest.webmanifest icons/192.png
                      icons/512.png)
list(JOIN WEB_OFFLINE_FILES "," WEB_OFFLINE_LIST)
set(WEB_APP_FILES ${CMAKE_BINARY_DIR}/site/manifest.webmanifest)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/site/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/manifest.webmanifest
          ${CMAKE_BINARY_DIR}/site/manifest.webmanifest
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/manifest.webmanifest)
foreach(size 192 512)
  set(icon ${BEADRANKS_WEB_DATA}/../icons/hicolor/${size}x${size}/apps/beadranks.png)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/site/icons/${size}.png
    COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${CMAKE_BINARY_DIR}/site/icons/${size}.png
    DEPENDS ${icon})
  list(APPEND WEB_APP_FILES ${CMAKE_BINARY_DIR}/site/icons/${size}.png)
endforeach()
add_custom_target(web_app_files ALL DEPENDS ${WEB_APP_FILES})
add_custom_target(web_service_worker ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${CMAKE_BINARY_DIR}/site
          -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/service_worker.js.in
          -DFILES=${WEB_OFFLINE_LIST} -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web_service_worker.cmake
  COMMENT "Writing the service worker for this build of the page" VERBATIM)
add_dependencies(web_service_worker beadranks_web web_icon web_app_files)
