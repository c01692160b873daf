# Where `cmake --install` puts the game, in the usual GNU layout, and the Debian package made of it
# with `cpack -G DEB`.
include(GNUInstallDirs)

set(POO_APP_ID org.poogame.Poo)
set(POO_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)

if(TARGET poo)
    install(TARGETS poo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The sounds and music apart from the player's files (share/poo/ of an install under ~/.local is
# the player's data folder), where Debian keeps a game's data.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/sound ${CMAKE_SOURCE_DIR}/assets/music
        DESTINATION ${CMAKE_INSTALL_DATADIR}/games/poo)
install(FILES ${POO_PACKAGING}/${POO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${POO_PACKAGING}/${POO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 16 32 48 64 128 256)
    install(FILES ${POO_PACKAGING}/icons/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${POO_APP_ID}.png)
endforeach()

# The man page and the changelog go in compressed, as Debian keeps them; -n leaves the time out,
# so that the same sources make the same package.
set(POO_COMPRESSED ${CMAKE_BINARY_DIR}/packaging)
foreach(pair IN ITEMS "poo.6|poo.6.gz" "changelog|changelog.gz")
    string(REPLACE "|" ";" pair ${pair})
    list(GET pair 0 source)
    list(GET pair 1 target)
    add_custom_command(OUTPUT ${POO_COMPRESSED}/${target}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${POO_COMPRESSED}
                       COMMAND gzip -9n -c ${POO_PACKAGING}/${source} > ${POO_COMPRESSED}/${target}
                       DEPENDS ${POO_PACKAGING}/${source})
    list(APPEND POO_COMPRESSED_FILES ${POO_COMPRESSED}/${target})
endforeach()
add_custom_target(poo_packaging ALL DEPENDS ${POO_COMPRESSED_FILES})
install(FILES ${POO_COMPRESSED}/poo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${POO_COMPRESSED}/changelog.gz ${POO_PACKAGING}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME poo)
set(CPACK_PACKAGE_VENDOR "The Poo developers")
set(CPACK_PACKAGE_CONTACT "The Poo developers <developers@poogame.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game of a hungry little alien in a restaurant")
set(CPACK_PACKAGE_DESCRIPTION
    "Poo is a small green alien with a big appetite, loose in Chef Daduz's
restaurant. The Chef drops a dish every few tiles, and Poo must keep eating,
for his stomach empties a little every moment. From the first full minute on
the cops come in, one more every minute, and chase Poo once they spot him.
A belch knocks out a Chef or a cop caught in it. The best ten scores go into
the high-score table.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://poogame.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/debian_layout.cmake)
set(CPACK_GENERATOR DEB)
include(CPack)
