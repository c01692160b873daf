#include "input/typed_text.h"

#include "platform/platform.h"

namespace {

bool g_feeding = false;
std::u32string g_fed;
std::u32string g_taken;

}  // namespace

std::u32string TakeTypedText() {
    std::u32string typed = PlatformTakeTypedText();
    if (g_feeding) {
        typed = std::move(g_fed);
        g_fed.clear();
    }
    g_taken += typed;
    return typed;
}

void FeedTypedText(const std::u32string& text) {
    g_feeding = true;
    g_fed += text;
}

void StopFeedingTypedText() {
    g_feeding = false;
    g_fed.clear();
}

std::u32string TypedTextTaken() {
    std::u32string taken = std::move(g_taken);
    g_taken.clear();
    return taken;
}
