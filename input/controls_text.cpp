/*
 * Chooses between the caller's wording and a list of key names, by whether g_settings holds keys
 * for the actions asked about.
 */
#include "input/controls_text.h"

#include "core/key_names.h"

namespace {

std::string KeyList(PlayAction action, const char* separator) {
    std::string names;
    for (uint8_t code : ActionKeys(action)) {
        // 'names' is empty only before the first key, so the separator falls between names and
        // never at either end.
        names += (names.empty() ? "" : separator) + std::string(KeyName(code));
    }
    return names;
}

}  // namespace

bool PlayersOwnMoveKeys() {
    // One direction with keys of its own is enough for MoveKeysText to spell out all four.
    for (PlayAction action : {ActionUp, ActionDown, ActionLeft, ActionRight}) {
        if (!g_settings.keys[action].empty()) {
            return true;
        }
    }
    return false;
}

std::string MoveKeysText(const std::string& gameKeys) {
    if (!PlayersOwnMoveKeys()) {
        return gameKeys;
    }
    return KeyList(ActionUp, "/") + ", " + KeyList(ActionLeft, "/") + ", " +
           KeyList(ActionDown, "/") + ", " + KeyList(ActionRight, "/");
}

std::string ActionKeysText(PlayAction action, const std::string& gameKeys) {
    return g_settings.keys[action].empty() ? gameKeys : KeyList(action, " or ");
}
