// Windows' sound libraries print nothing of their own.
#include "platform/sdl/sdl_backend.h"

void HoldSoundLibraryMessages() {}

void ReleaseSoundLibraryMessages() {}
