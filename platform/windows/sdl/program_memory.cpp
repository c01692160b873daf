// The program's memory on Windows, which trims a program's pages from memory by itself as the
// system needs them.
#include "platform/platform.h"

void PlatformLetGoOfBuiltInBytes(const void*, size_t) {}

void PlatformReturnFreeMemory() {}
