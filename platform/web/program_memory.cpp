// The page's memory only grows, and the program's bytes are part of it: nothing to hand back.
#include "platform/platform.h"

void PlatformLetGoOfBuiltInBytes(const void*, size_t) {}

void PlatformReturnFreeMemory() {}
