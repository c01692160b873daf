// The player's own files as the player made them: a file of a mode of their choosing, perhaps
// behind a link, saved by a run of this user or of one without root's rights, whom modes bind.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

struct PlayerFileCase {
    const char* what;
    bool linked;   // the file is a link to one in a folder of its own
    bool exists;   // the file (or the link's target) is there before the save
    mode_t mode;   // its mode, or the umask's for a file the save makes
    mode_t umask;  // the run's
};

// The cases every file the game rewrites is held to.
const std::vector<PlayerFileCase>& PlayerFileCases();

// Makes 'name' in 'folder' as the case says, holding 'text'; the file the save will write. In the
// run itself, so that the file is its user's.
std::string MakePlayerFile(const PlayerFileCase& c, const std::string& folder,
                           const std::string& name, const std::string& text);

// After the save: the link still a link to the same file, the file of the same mode; otherwise a
// line saying what is not.
std::string WhatChanged(const PlayerFileCase& c, const std::string& folder,
                        const std::string& name);

// Runs the steps in a process of its own with the case's umask, as the user 'nobody' when
// 'nobody' (where the tests run as root, who ignores modes; the folder must let anyone write);
// true when they returned true.
bool InARunOf(bool nobody, const PlayerFileCase& c, const std::function<bool()>& steps);
