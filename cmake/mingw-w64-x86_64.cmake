# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers (the posix-threads flavour,
# which C++20's threads need). Libraries built for Windows are given with CMAKE_PREFIX_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(POO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${POO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${POO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${POO_MINGW}-windres)

# Headers, libraries and pkg-config files only from the Windows ones, programs from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/${POO_MINGW} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(POO_PKG_CONFIG_DIRS "")
foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
    list(APPEND POO_PKG_CONFIG_DIRS ${prefix}/lib/pkgconfig)
endforeach()
list(JOIN POO_PKG_CONFIG_DIRS ":" POO_PKG_CONFIG_DIRS)
set(ENV{PKG_CONFIG_LIBDIR} "${POO_PKG_CONFIG_DIRS}")

# The only DLLs beside the program are the ones we ship: GCC's runtime, the C++ library and the
# threads library are linked in (Windows' own libraries stay DLLs: their .a files only import).
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
