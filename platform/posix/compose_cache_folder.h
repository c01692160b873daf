// Where Xlib may keep the compose table of the player's language once it has read it as the
// window opens, so that every start after the first maps the table instead of reading it again.
#pragma once

#include <string>

// The folder to offer Xlib: $XDG_CACHE_HOME/poo/compose when that is an absolute path, else
// $HOME/.cache/poo/compose; made when missing, the player's alone. Empty when Xlib has a folder
// already (XCOMPOSECACHE set, or ~/.compose-cache there), keeps none for this player (root), or
// there is no place for one.
std::string ComposeCacheFolder(const char* composeCache, const char* cacheHome, const char* home,
                               bool root);
