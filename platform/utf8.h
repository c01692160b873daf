// Text as the systems hand it over, UTF-8, into Unicode code points.
#pragma once

#include <string>
#include <string_view>

// A byte that starts no whole, shortest-form character becomes U+FFFD, which nothing draws.
inline std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xfffd;
    std::u32string decoded;
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // Continuation bytes 0x80 to 0xbf cannot start a character; 0xc0 and 0xc1 could only start
        // overlong forms, and 0xf5 upwards would pass 0x10ffff.
        int following = byte < 0x80    ? 0
                        : byte >= 0xf5 ? -1
                        : byte >= 0xf0 ? 3
                        : byte >= 0xe0 ? 2
                        : byte >= 0xc2 ? 1
                                       : -1;
        // The mask keeps the lead byte's payload: E2 82 AC gives 0x2, then 0x82, then 0x20ac.
        char32_t c = following <= 0 ? byte : byte & (0x3f >> following);
        bool whole = following >= 0 && i + static_cast<size_t>(following) < text.size();
        for (int k = 1; whole && k <= following; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            whole = (next & 0xc0) == 0x80;
            c = (c << 6) | (next & 0x3f);
        }
        constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
        // A following of -1 leaves whole false, so this test must come first to keep kShortest
        // from being indexed with it.
        if (!whole || c < kShortest[following] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) {
            decoded += kReplacement;
            // Only one byte is skipped, so E2 82 41 gives two replacements and still keeps the A.
            ++i;
            continue;
        }
        decoded += c;
        i += static_cast<size_t>(following) + 1;
    }
    return decoded;
}
