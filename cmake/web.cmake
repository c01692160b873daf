# The game for the browser: one .js, one .wasm and one data file holding sound/, with the page's
# own files and the tunes (fetched by the page once the game shows) beside them.
file(GLOB POO_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/*.cpp)
add_library(poo_platform_web STATIC ${POO_WEB_SOURCES})
target_include_directories(poo_platform_web PUBLIC ${CMAKE_SOURCE_DIR})

# The functions the page calls are every extern "C" function of app/web_main.cpp, read from it.
set(POO_WEB_MAIN ${CMAKE_SOURCE_DIR}/app/web_main.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${POO_WEB_MAIN})
file(STRINGS ${POO_WEB_MAIN} web_exports REGEX "^(int|void|const char\\*) PooWeb[A-Za-z]*\\(")
list(TRANSFORM web_exports REPLACE "^(int|void|const char\\*) (PooWeb[A-Za-z]*)\\(.*" "_\\2")
list(JOIN web_exports "," web_exports)
include(${CMAKE_SOURCE_DIR}/cmake/page.cmake)

set(POO_WEB_LIBRARY ${CMAKE_SOURCE_DIR}/platform/web/library.js)
# The sounds go into the data file one by one, in the order of their names: a folder would go in
# the order the file system lists it, which differs from one checkout to another.
file(GLOB POO_WEB_SOUNDS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sound/*.wav)
set(POO_WEB_PRELOADS)
foreach(sound IN LISTS POO_WEB_SOUNDS)
    get_filename_component(name ${sound} NAME)
    list(APPEND POO_WEB_PRELOADS "SHELL:--preload-file ${sound}@/sound/${name}")
endforeach()
# The page's tunes: the game's, encoded again at the rate and bit rate that a slow line brings
# soonest with nothing lost a player hears (tools/sound/page_tunes.py measures the choices).
set(POO_PAGE_TUNE_RATE 24000)
set(POO_PAGE_TUNE_BITS V9)
set(POO_PAGE_TUNES)
foreach(tune IN LISTS POO_TUNES)
    get_filename_component(name ${tune} NAME)
    set(page_tune ${CMAKE_BINARY_DIR}/page-music/${name})
    add_custom_command(
        OUTPUT ${page_tune}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/page-music
        COMMAND ${CMAKE_SOURCE_DIR}/tools/make-page-tune.sh ${tune} ${page_tune}
                ${POO_PAGE_TUNE_RATE} ${POO_PAGE_TUNE_BITS}
        DEPENDS ${tune} ${CMAKE_SOURCE_DIR}/tools/make-page-tune.sh
        COMMENT "Making the page's ${name}")
    list(APPEND POO_PAGE_TUNES ${page_tune})
endforeach()
add_custom_target(poo_page_tunes ALL DEPENDS ${POO_PAGE_TUNES})

add_executable(poo ${CMAKE_SOURCE_DIR}/app/web_main.cpp)
target_link_libraries(poo PRIVATE poo_game poo_platform_web poo_resampler poo_platform_files
                                  poo_changed_areas)
set_target_properties(poo PROPERTIES SUFFIX ".js" LINK_DEPENDS "${POO_WEB_LIBRARY};${POO_WEB_SOUNDS}")
target_link_options(
    poo PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sFORCE_FILESYSTEM=1
    -sEXPORTED_FUNCTIONS=_main,${web_exports}
    -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString
    -lidbfs.js
    "SHELL:--js-library ${POO_WEB_LIBRARY}"
    ${POO_WEB_PRELOADS})
