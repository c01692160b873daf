// Text from a file or the command line, made safe for one line of a message.
#pragma once

#include <string>
#include <string_view>

// The text with every control character (C0, DEL and C1) and every byte that is no part of valid
// UTF-8 written as \xNN, so that a message stays on its line and shows what is
// really there.
std::string Printable(std::string_view text);
