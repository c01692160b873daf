# 64-bit Windows, cross-built with MinGW-w64: SDL2.dll, SDL2_mixer.dll with no decoder at all (the
# game's sounds come to the mixer as plain samples) and libmpg123.dll, which decodes its MP3 tunes.
target_cmake=(cmake -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake")
sdl2_options=(-DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF)
mixer_options=(-DBUILD_SHARED_LIBS=ON -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF
               -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=OFF
               -DSDL2MIXER_MP3=OFF
               -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
               -DSDL2MIXER_VORBIS=OFF)
mpg123_options=(-DBUILD_SHARED_LIBS=ON -DBUILD_LIBOUT123=OFF -DBUILD_PROGRAMS=OFF -DNETWORK=OFF)
