# What the Windows program carries beside its code: the icon, the version shown in Explorer and
# the manifest; and it opens no console window.
enable_language(RC)
set(POO_ICON ${CMAKE_SOURCE_DIR}/resources/poo.ico)
set(POO_MANIFEST ${CMAKE_BINARY_DIR}/generated/poo.manifest)
configure_file(${CMAKE_SOURCE_DIR}/platform/windows/poo.manifest.in ${POO_MANIFEST} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/platform/windows/poo.rc.in ${CMAKE_BINARY_DIR}/generated/poo.rc
               @ONLY)
target_sources(poo PRIVATE ${CMAKE_BINARY_DIR}/generated/poo.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/generated/poo.rc PROPERTIES
                            OBJECT_DEPENDS "${POO_ICON};${POO_MANIFEST}")
set_target_properties(poo PROPERTIES WIN32_EXECUTABLE ON)
