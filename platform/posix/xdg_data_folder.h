// Where the player's files go on a system that follows the XDG Base Directory rules.
#pragma once

#include <string>

// $XDG_DATA_HOME/poo/ when that is an absolute path (an empty or relative one is no value), else
// $HOME/.local/share/poo/; made when missing, with the folders on the way, but never HOME itself.
// Ends in '/'. Empty when there can be none, and 'whyNone' then says why.
std::string XdgDataFolder(const char* dataHome, const char* home, std::string& whyNone);
