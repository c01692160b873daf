// libasound, which SDL loads to find a sound card, prints lines of its own on standard error when
// there is none; the game says so in its one line, so those are kept off while SDL opens the
// device.
#include <dlfcn.h>

#include "platform/sdl/sdl_backend.h"

namespace {

using AlsaMessageHandler = void (*)(const char* file, int line, const char* function, int error,
                                    const char* format, ...);
using SetAlsaMessageHandler = int (*)(AlsaMessageHandler);

void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void* g_alsa = nullptr;

void SetHandler(AlsaMessageHandler handler) {
    auto set = reinterpret_cast<SetAlsaMessageHandler>(dlsym(g_alsa, "snd_lib_error_set_handler"));
    if (set != nullptr) {
        set(handler);
    }
}

}  // namespace

void HoldSoundLibraryMessages() {
    // Loaded by the name and the flags SDL loads it with, so that SDL's load is this very library.
    g_alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (g_alsa != nullptr) {
        SetHandler(DropAlsaMessage);
    }
}

void ReleaseSoundLibraryMessages() {
    if (g_alsa == nullptr) {
        return;
    }
    SetHandler(nullptr);
    dlclose(g_alsa);
    g_alsa = nullptr;
}
