// The simulator's key scripts: any text is read or refused with a message, and the keys of a
// script read are each held once, in order, frame after frame and when asked out of order.
#include <cstdlib>

#include "sim/key_script.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void CheckKeys(const std::vector<uint8_t>& keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        Check(keys[i - 1] < keys[i]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KeyScript script;
    std::string error;
    if (!script.Parse(std::string(reinterpret_cast<const char*>(data), size), error)) {
        Check(!error.empty());
        return 0;
    }
    for (uint64_t frame = 0; frame < 64; ++frame) {
        CheckKeys(script.KeysAt(frame));
    }
    std::vector<uint8_t> late = script.KeysAt(UINT64_MAX / 2);
    CheckKeys(late);
    Check(script.KeysAt(3) == script.KeysAt(3));
    return 0;
}
