// The headless program's memory is no player's: its bytes and its heap stay as they are.
#include "platform/platform.h"

void PlatformLetGoOfBuiltInBytes(const void*, size_t) {}

void PlatformReturnFreeMemory() {}
