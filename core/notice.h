// What went wrong with the player's files or the sound, told where the player will see it: one
// line on standard error (and in the platform's log), and for what the player must know, a short
// line on the title screen for a few seconds.
#pragma once

#include <cstdint>
#include <string>

// "poo: " and the line, on standard error and in the platform's log.
void Tell(const std::string& line);
// The short line for the title screen, shown afresh from now on.
void ShowOnTitle(const std::string& shown);
// Tell, and ShowOnTitle.
void TellPlayer(const std::string& line, const std::string& shown);

// The short line the title screen shows now; empty when there is none or its time is over.
const std::string& TitleNotice();
// The title screen has shown its notice for another frame of this many milliseconds.
void AgeTitleNotice(uint32_t milliseconds);
// Nothing to show, as at the start of a run.
void ResetNotices();
