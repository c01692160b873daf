/*
 * Makes a uniquely named temporary folder and moves the whole process into it, then moves back and
 * deletes it on destruction.
 */
#include "tests/support/scratch_folder.h"

#include <stdlib.h>

#include <vector>

ScratchFolder::ScratchFolder() : previous(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "poo-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable, terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    if (made == nullptr) {
        throw std::filesystem::filesystem_error("no scratch folder", pattern,
                                                std::make_error_code(std::errc::io_error));
    }
    path = std::string(made) + "/";
    std::filesystem::current_path(path);
}

ScratchFolder::~ScratchFolder() {
    // With an error code these calls report failure without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::current_path(previous, ignored);
    std::filesystem::remove_all(path, ignored);
}
