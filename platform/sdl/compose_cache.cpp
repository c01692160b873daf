// Xlib reads the compose table of the player's language, half a megabyte of text, each time the
// window opens on an X display; given a folder, it keeps what it made of it there and maps that at
// the next start.
#include <unistd.h>

#include <cstdlib>

#include "platform/posix/compose_cache_folder.h"
#include "platform/sdl/sdl_backend.h"

void OfferComposeCache() {
    if (std::getenv("DISPLAY") == nullptr) {
        return;
    }
    std::string folder =
        ComposeCacheFolder(std::getenv("XCOMPOSECACHE"), std::getenv("XDG_CACHE_HOME"),
                           std::getenv("HOME"), geteuid() == 0);
    if (!folder.empty()) {
        setenv("XCOMPOSECACHE", folder.c_str(), 1);
    }
}
