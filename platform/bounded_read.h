// Reading a whole file up to a limit, the same on every system; only the call that reads a block
// differs. ReadBlock(buffer, bytes) gives the bytes read, 0 at the end, or -1 when reading failed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

template <typename ReadBlock>
PlatformReadResult ReadBounded(ReadBlock readBlock, size_t limit, std::vector<uint8_t>& contents) {
    uint8_t block[16384];
    for (;;) {
        if (contents.size() == limit) {
            // One byte more tells a file of exactly the limit from a longer one.
            uint8_t more;
            long got = readBlock(&more, 1);
            return got > 0 ? PlatformReadTooLong : got == 0 ? PlatformReadDone : PlatformReadFailed;
        }
        size_t want =
            limit - contents.size() < sizeof block ? limit - contents.size() : sizeof block;
        long got = readBlock(block, want);
        if (got < 0) {
            return PlatformReadFailed;
        }
        if (got == 0) {
            return PlatformReadDone;
        }
        contents.insert(contents.end(), block, block + got);
    }
}
