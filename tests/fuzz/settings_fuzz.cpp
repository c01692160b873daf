// poo.cfg: any text gives settings within their ranges, which are written and read back the
// same without a rejected line.
#include <cstdlib>

#include "core/settings.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> rejected;
    Settings read =
        ParseSettings(std::string(reinterpret_cast<const char*>(data), size), Settings{}, rejected);
    Check(read.soundVolume >= 0 && read.soundVolume <= 100);
    Check(read.musicVolume >= 0 && read.musicVolume <= 10000);
    std::vector<std::string> none;
    Settings again = ParseSettings(SettingsText(read), Settings{}, none);
    Check(none.empty());
    Check(again == read);
    return 0;
}
