// The one scratch folder of the tests: new, empty, and the current folder while it lives, so that
// whatever the game writes there (HIGHSCORE.DAT) never lands in the build folder.
#pragma once

#include <filesystem>
#include <string>

class ScratchFolder {
   public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder's path, ending in '/'.
    const std::string& Path() const { return path; }

   private:
    std::string path;
    std::filesystem::path previous;
};
