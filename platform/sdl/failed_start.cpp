// A start that fails on Linux: the line on standard error is where the player looks, in the
// terminal or the desktop's log.
#include "platform/platform.h"

void PlatformShowFailedStart(const std::string&) {}
