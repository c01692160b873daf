// SDL_mixer, and the decoders' libraries it brings along, take longer to load than the rest of
// the game takes to show its first picture; so the library is loaded when the sound starts, after
// that picture, not with the program. Each SDL_mixer function the game calls is here under its own
// name and hands the call on to the library's. Where the library cannot be loaded, each gives what
// SDL_mixer gives without a sound device, and SDL's error says why.
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <string>

#include "platform/sdl/sdl_backend.h"

namespace {

std::string g_whyNone;

void* Library() {
    static void* library = [] {
        void* loaded = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (loaded == nullptr) {
            g_whyNone = dlerror();
        }
        return loaded;
    }();
    return library;
}

// The library's function of the same name and type as the one asking, looked up once.
template <auto Asking>
auto Real(const char* name) {
    static auto real =
        reinterpret_cast<decltype(Asking)>(Library() != nullptr ? dlsym(Library(), name) : nullptr);
    if (real == nullptr) {
        SDL_SetError("SDL_mixer: %s", Library() == nullptr ? g_whyNone.c_str() : name);
    }
    return real;
}

// The call handed on, or 'failed' without the library.
template <auto Asking, typename Result, typename... Arguments>
Result Forward(const char* name, Result failed, Arguments... arguments) {
    auto real = Real<Asking>(name);
    return real != nullptr ? real(arguments...) : failed;
}

template <auto Asking, typename... Arguments>
void ForwardVoid(const char* name, Arguments... arguments) {
    if (auto real = Real<Asking>(name)) {
        real(arguments...);
    }
}

}  // namespace

std::string MixerLibraryMissing() {
    return g_whyNone;
}

extern "C" {

int Mix_Init(int flags) {
    return Forward<&Mix_Init>("Mix_Init", 0, flags);
}

void Mix_Quit() {
    ForwardVoid<&Mix_Quit>("Mix_Quit");
}

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunkSize) {
    return Forward<&Mix_OpenAudio>("Mix_OpenAudio", -1, frequency, format, channels, chunkSize);
}

int Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
    return Forward<&Mix_QuerySpec>("Mix_QuerySpec", 0, frequency, format, channels);
}

void Mix_CloseAudio() {
    ForwardVoid<&Mix_CloseAudio>("Mix_CloseAudio");
}

int Mix_AllocateChannels(int channels) {
    return Forward<&Mix_AllocateChannels>("Mix_AllocateChannels", 0, channels);
}

Mix_Chunk* Mix_LoadWAV(const char* file) {
    return Forward<&Mix_LoadWAV>("Mix_LoadWAV", static_cast<Mix_Chunk*>(nullptr), file);
}

Mix_Chunk* Mix_QuickLoad_RAW(Uint8* bytes, Uint32 length) {
    return Forward<&Mix_QuickLoad_RAW>("Mix_QuickLoad_RAW", static_cast<Mix_Chunk*>(nullptr), bytes,
                                       length);
}

void Mix_FreeChunk(Mix_Chunk* chunk) {
    ForwardVoid<&Mix_FreeChunk>("Mix_FreeChunk", chunk);
}

void Mix_SetPostMix(void (*mix)(void*, Uint8*, int), void* argument) {
    ForwardVoid<&Mix_SetPostMix>("Mix_SetPostMix", mix, argument);
}

void Mix_HookMusic(void (*mix)(void*, Uint8*, int), void* argument) {
    ForwardVoid<&Mix_HookMusic>("Mix_HookMusic", mix, argument);
}

int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    return Forward<&Mix_PlayChannel>("Mix_PlayChannel", -1, channel, chunk, loops);
}

int Mix_Volume(int channel, int volume) {
    return Forward<&Mix_Volume>("Mix_Volume", 0, channel, volume);
}

int Mix_HaltChannel(int channel) {
    return Forward<&Mix_HaltChannel>("Mix_HaltChannel", 0, channel);
}

void Mix_Pause(int channel) {
    ForwardVoid<&Mix_Pause>("Mix_Pause", channel);
}

void Mix_Resume(int channel) {
    ForwardVoid<&Mix_Resume>("Mix_Resume", channel);
}

int Mix_Playing(int channel) {
    return Forward<&Mix_Playing>("Mix_Playing", 0, channel);
}
}
