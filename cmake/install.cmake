# Where `cmake --install` puts the game, in the usual GNU layout, and the Debian package made of it
# with `cpack -G DEB`.
include(GNUInstallDirs)

set(POO_APP_ID org.poogame.Poo)
set(POO_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)

# Addresses only those who publish the game can give; without them the metadata leaves the home
# page out, and names its maintainer by a placeholder that says so.
set(POO_HOMEPAGE "" CACHE STRING "The game's home page, named in the package and its metainfo")
set(POO_CONTACT "" CACHE STRING "Who answers for the package, as: Name <address>")
if(POO_CONTACT)
    set(POO_MAINTAINER "${POO_CONTACT}")
    set(POO_UPSTREAM_CONTACT "Upstream-Contact: ${POO_CONTACT}")
else()
    set(POO_MAINTAINER "Maintainer unnamed <set-poo-contact@maintainer.invalid>")
    set(POO_UPSTREAM_CONTACT "")
endif()
if(POO_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${POO_HOMEPAGE}")
    set(POO_METAINFO_HOMEPAGE "\n  <url type=\"homepage\">${POO_HOMEPAGE}</url>")
else()
    set(POO_METAINFO_HOMEPAGE "")
endif()
set(POO_CONFIGURED ${CMAKE_BINARY_DIR}/packaging)
configure_file(${POO_PACKAGING}/${POO_APP_ID}.metainfo.xml.in
               ${POO_CONFIGURED}/${POO_APP_ID}.metainfo.xml @ONLY)
configure_file(${POO_PACKAGING}/copyright.in ${POO_CONFIGURED}/copyright @ONLY)
configure_file(${POO_PACKAGING}/changelog.in ${POO_CONFIGURED}/changelog @ONLY)

if(TARGET poo)
    install(TARGETS poo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The sounds and music apart from the player's files (share/poo/ of an install under ~/.local is
# the player's data folder), where Debian keeps a game's data.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/sound ${CMAKE_SOURCE_DIR}/assets/music
        DESTINATION ${CMAKE_INSTALL_DATADIR}/games/poo)
install(FILES ${POO_PACKAGING}/${POO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${POO_CONFIGURED}/${POO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 16 32 48 64 128 256)
    install(FILES ${POO_PACKAGING}/icons/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${POO_APP_ID}.png)
endforeach()

# The man page and the changelog go in compressed, as Debian keeps them; -n leaves the time out,
# so that the same sources make the same package.
foreach(source IN ITEMS ${POO_PACKAGING}/poo.6 ${POO_CONFIGURED}/changelog)
    get_filename_component(name ${source} NAME)
    add_custom_command(OUTPUT ${POO_CONFIGURED}/${name}.gz
                       COMMAND gzip -9n -c ${source} > ${POO_CONFIGURED}/${name}.gz
                       DEPENDS ${source})
    list(APPEND POO_COMPRESSED_FILES ${POO_CONFIGURED}/${name}.gz)
endforeach()
add_custom_target(poo_packaging ALL DEPENDS ${POO_COMPRESSED_FILES})
install(FILES ${POO_CONFIGURED}/poo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${POO_CONFIGURED}/changelog.gz ${POO_CONFIGURED}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME poo)
set(CPACK_PACKAGE_VENDOR "The Poo developers")
set(CPACK_PACKAGE_CONTACT "${POO_MAINTAINER}")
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
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded with the sound, not linked, so not found by the libraries' scan.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0 (>= 2.6.0)")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/debian_layout.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/reproducible_deb.cmake)
set(CPACK_POO_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_GENERATOR DEB)
include(CPack)
