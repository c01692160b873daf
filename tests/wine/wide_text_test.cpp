// File names cross from the game's UTF-8 to Windows' UTF-16 and back unchanged.
#include "platform/windows/wide_text.h"

#include <gtest/gtest.h>

namespace {

TEST(WideText, NamesCrossBothWaysUnchanged) {
    const struct {
        const char* narrow;
        const wchar_t* wide;
    } cases[] = {
        {"", L""},
        {"HIGHSCORE.DAT", L"HIGHSCORE.DAT"},
        {"C:\\Users\\Zo\xc3\xab\\AppData", L"C:\\Users\\Zo\u00eb\\AppData"},
        {"\xe6\x97\xa5\xe6\x9c\xac", L"\u65e5\u672c"},
        {"\xf0\x9f\x92\xa9", L"\xd83d\xdca9"},  // beyond 16 bits: a surrogate pair
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WideText(c.narrow), c.wide) << c.narrow;
        EXPECT_EQ(NarrowText(c.wide), c.narrow) << c.narrow;
    }
}

}  // namespace
