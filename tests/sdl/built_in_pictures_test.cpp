// The pictures built into the program, on the desktop's memory services: once their bytes are let
// go of, the system reads them again from the program's file, and every piece is cut as before.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "video/bitmap.h"
#include "video/display.h"
#include "video/embedded_resources.h"

namespace {

std::vector<uint16_t> Whole(int32_t id) {
    Surface* picture = LoadBitmapSurface(id);
    if (picture == nullptr) {
        return {};
    }
    std::vector<uint16_t> pixels = picture->pixels;
    ReleaseSurface(picture);
    return pixels;
}

TEST(BuiltInPictures, AreTheSameAfterTheirBytesWereLetGoOf) {
    std::map<int32_t, std::vector<uint16_t>> before;
    for (const BitmapSize& size : kBitmapSizes) {
        before[size.id] = Whole(size.id);
        ASSERT_EQ(before[size.id].size(), static_cast<size_t>(size.width * size.height));
    }
    for (const EmbeddedResource* file = kEmbeddedResources; file->name != nullptr; ++file) {
        PlatformLetGoOfBuiltInBytes(file->bytes, file->size);
    }
    for (const BitmapSize& size : kBitmapSizes) {
        EXPECT_EQ(Whole(size.id), before[size.id]) << size.id;
    }
    PlatformReturnFreeMemory();
    EXPECT_EQ(Whole(kBitmapFont), before[kBitmapFont]);
}

}  // namespace
