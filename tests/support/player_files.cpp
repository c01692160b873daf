#include "tests/support/player_files.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/fixture_files.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

std::string Octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%03o", static_cast<unsigned>(mode));
    return text;
}

}  // namespace

const std::vector<PlayerFileCase>& PlayerFileCases() {
    static const std::vector<PlayerFileCase> cases = {
        {"a file of mode 600", false, true, 0600, 022},
        {"a file of mode 644", false, true, 0644, 077},
        {"a link to a file of mode 600", true, true, 0600, 022},
        {"a link to a file of mode 644", true, true, 0644, 022},
        {"a link to a file not yet there", true, false, 0644, 022},
        {"no file, umask 077", false, false, 0600, 077},
        {"no file, umask 022", false, false, 0644, 022},
    };
    return cases;
}

std::string MakePlayerFile(const PlayerFileCase& c, const std::string& folder,
                           const std::string& name, const std::string& text) {
    std::string file = c.linked ? folder + "dotfiles/" + name : folder + name;
    fs::create_directories(fs::path(file).parent_path());
    if (c.exists) {
        WriteText(file, text);
        chmod(file.c_str(), c.mode);
    }
    if (c.linked) {
        fs::create_symlink("dotfiles/" + name, folder + name);
    }
    return file;
}

std::string WhatChanged(const PlayerFileCase& c, const std::string& folder,
                        const std::string& name) {
    std::string path = folder + name;
    std::string file = c.linked ? folder + "dotfiles/" + name : path;
    if (c.linked && (!fs::is_symlink(path) || fs::read_symlink(path) != "dotfiles/" + name)) {
        return name + " is no longer the player's link";
    }
    struct stat status;
    if (lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return file + " is not a file";
    }
    if ((status.st_mode & 07777) != c.mode) {
        return file + " has the mode " + Octal(status.st_mode & 07777) + ", not " + Octal(c.mode);
    }
    return "";
}

bool InARunOf(bool nobody, const PlayerFileCase& c, const std::function<bool()>& steps) {
    pid_t child = fork();
    if (child == 0) {
        umask(c.umask);
        if (nobody && getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(2);
        }
        _exit(steps() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
