// Where the player's files go on a system that follows the XDG Base Directory rules.
#pragma once

#include <string>

#include "platform/platform.h"

// $XDG_DATA_HOME/poo/ when that is an absolute path (an empty or relative one is no value), else
// $HOME/.local/share/poo/; made when missing, with the folders on the way, but never HOME itself
// (for a look only, never). Ends in '/'. Empty when there can be none, and 'whyNone' then says why.
std::string XdgDataFolder(const char* dataHome, const char* home, FolderUse use,
                          std::string& whyNone);
