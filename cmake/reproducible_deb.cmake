# Run by CPack once it has made the .deb: packs the same files again as dpkg-deb packs them, so
# that one commit gives the same bytes whoever builds it, wherever, whenever. Every date is the
# one tools/source-date.sh gives; the files belong to root, in the order of their names, with a
# "./" entry, both archives compressed with xz.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

execute_process(COMMAND ${CPACK_POO_SOURCE_DIR}/tools/source-date.sh OUTPUT_VARIABLE epoch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    set(tree ${deb}.tree)
    file(REMOVE_RECURSE ${tree})
    file(MAKE_DIRECTORY ${tree}/DEBIAN)
    # tar -p keeps each file's mode from the archive, whatever the builder's umask.
    execute_process(COMMAND dpkg-deb --fsys-tarfile ${deb}
                    COMMAND tar -x -p -C ${tree} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND dpkg-deb --ctrl-tarfile ${deb}
                    COMMAND tar -x -p -C ${tree}/DEBIAN COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND chmod 0755 ${tree} ${tree}/DEBIAN COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND find ${tree} -exec touch --no-dereference --date=@${epoch} {} +
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
                            dpkg-deb --root-owner-group -Zxz --build ${tree} ${deb}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
