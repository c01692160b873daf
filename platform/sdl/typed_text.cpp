// Typed text from the system's text input: SDL makes the characters from the keys as the player's
// layout and input method do, so the name entry gets what the keyboard prints on every layout.
#include <string>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/utf8.h"

namespace {

bool g_textWanted = false;
bool g_watching = false;
bool g_keyRepeats = false;  // the last key down was the system repeating a held key
std::u32string g_typed;

// Seen as the events arrive, so that nothing typed waits behind the one event a pass takes. A key
// held types once, as every key of the game acts once a press.
int NoteTypedText(void*, SDL_Event* event) {
    if (event->type == SDL_KEYDOWN) {
        g_keyRepeats = event->key.repeat != 0;
    }
    if (!g_textWanted || g_keyRepeats) {
        return 0;
    }
    if (event->type == SDL_TEXTINPUT) {
        g_typed += DecodeUtf8(event->text.text);
    } else if (event->type == SDL_KEYDOWN && event->key.keysym.scancode == SDL_SCANCODE_BACKSPACE) {
        g_typed += kTypedErase;
    }
    return 0;
}

void ApplyTextInput() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    if (g_textWanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace

void FollowTypedText() {
    if (g_watching) {
        SDL_DelEventWatch(NoteTypedText, nullptr);
    }
    SDL_AddEventWatch(NoteTypedText, nullptr);
    g_watching = true;
    ApplyTextInput();
}

void PlatformTextInput(bool on) {
    g_textWanted = on;
    g_typed.clear();
    ApplyTextInput();
}

std::u32string PlatformTakeTypedText() {
    std::u32string typed;
    typed.swap(g_typed);
    return typed;
}
