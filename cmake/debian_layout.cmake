# Run by CPack before it packs the staged files: Debian keeps the programs of games in /usr/games,
# where `cmake --install` follows the GNU layout's bin/.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)
    file(MAKE_DIRECTORY ${usr}/games)
    file(RENAME ${usr}/bin/poo ${usr}/games/poo)
    file(REMOVE_RECURSE ${usr}/bin)
endif()
