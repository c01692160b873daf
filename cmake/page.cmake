# The page around the game, made at build time into build/.../page/: page.js joins the page's
# whole scripts and then its parts (platform/web/page/, one closure, in this order), after the
# table of keys made from platform/scan_codes.h; the other files are copied. These lists name
# every file of the page.
set(POO_PAGE_SOURCE ${CMAKE_SOURCE_DIR}/platform/web)
set(POO_PAGE_SCRIPTS gamepad.js touch.js)
set(POO_PAGE_PARTS state present audio input frames storage share loading main)
set(POO_PAGE_FILES index.html service-worker.js poo.webmanifest)
set(POO_PAGE_OUT ${CMAKE_BINARY_DIR}/page)

set(page_inputs ${CMAKE_SOURCE_DIR}/tools/make-web-page.py ${CMAKE_SOURCE_DIR}/platform/scan_codes.h)
set(page_outputs ${POO_PAGE_OUT}/page.js)
foreach(name IN LISTS POO_PAGE_SCRIPTS POO_PAGE_FILES)
    list(APPEND page_inputs ${POO_PAGE_SOURCE}/${name})
endforeach()
foreach(name IN LISTS POO_PAGE_PARTS)
    list(APPEND page_inputs ${POO_PAGE_SOURCE}/page/${name}.js)
endforeach()
foreach(name IN LISTS POO_PAGE_FILES)
    list(APPEND page_outputs ${POO_PAGE_OUT}/${name})
endforeach()
add_custom_command(
    OUTPUT ${page_outputs}
    COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/make-web-page.py ${POO_PAGE_SOURCE} ${POO_PAGE_OUT}
            --scripts ${POO_PAGE_SCRIPTS} --parts ${POO_PAGE_PARTS} --files ${POO_PAGE_FILES}
    DEPENDS ${page_inputs}
    COMMENT "Making the page")
add_custom_target(poo_page ALL DEPENDS ${page_outputs})
