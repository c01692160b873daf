// What went wrong with the player's files or the sound, told where the player will see it.
#pragma once

#include <string>

// "poo: " and the line, on standard error.
void Tell(const std::string& line);
