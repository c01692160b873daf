// The text typed for the name entry: the player's, from the system's text input, or a replay's.
#pragma once

#include <string>

// The characters typed since the last call, oldest first ('\b' for each Backspace).
std::u32string TakeTypedText();
// While a replay plays, the text it typed is what the game takes, and the player's is dropped.
void FeedTypedText(const std::u32string& text);
void StopFeedingTypedText();
// What the game took since the last call, for the replay of the game.
std::u32string TypedTextTaken();
