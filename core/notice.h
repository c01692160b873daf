// What the game tells the player, told where the player will see it: one line on standard error
// (and in the platform's log); for what the player must know, a short line on the title screen
// for a few seconds; for what a key did (F12), a short line at the foot of whatever screen shows,
// for a couple of seconds; for a start that fails, the platform's own way besides (a box).
#pragma once

#include <cstdint>
#include <string>

// "poo: " and the line, on standard error and in the platform's log.
void Tell(const std::string& line);
// The short line for the title screen, shown afresh from now on.
void ShowOnTitle(const std::string& shown);
// Tell, and ShowOnTitle.
void TellPlayer(const std::string& line, const std::string& shown);
// Tell, and the line shown as the platform shows a program that cannot go on.
void TellFailedStart(const std::string& line);
// The short line shown over the screen from now on.
void ShowOnScreen(const std::string& shown);
// Tell, and ShowOnScreen.
void TellOnScreen(const std::string& line, const std::string& shown);

// The short line the title screen shows now; empty when there is none or its time is over.
const std::string& TitleNotice();
// The title screen has shown its notice for another frame of this many milliseconds.
void AgeTitleNotice(uint32_t milliseconds);
// The short line to show over the screen now; empty when there is none or its time is over.
const std::string& ScreenNotice();
// Nothing to show, as at the start of a run.
void ResetNotices();
