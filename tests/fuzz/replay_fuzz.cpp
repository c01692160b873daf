// A replay from anywhere: any bytes are read without a fault, and what is read is written and
// read back the very same, every frame's time, keys and text.
#include <cstdlib>
#include <string_view>

#include "replay/replay_file.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Replay replay;
    std::string error;
    if (!ParseReplay(text, replay, error)) {
        Check(!error.empty() && error.find('\n') == std::string::npos);
        return 0;
    }
    Check(replay.frameDeltas.size() <= kMostReplayFrames);
    Check(KeysByFrame(replay).size() == replay.frameDeltas.size());
    std::string written = FormatReplay(replay);
    Replay again;
    Check(ParseReplay(written, again, error));
    Check(again == replay);
    Check(FormatReplay(again) == written);
    return 0;
}
