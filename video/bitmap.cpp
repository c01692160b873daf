// The pictures carried inside the program, decoded from 24-bit BMP to 5-6-5 by keeping the top
// bits of each channel; a colour that loses all its bits becomes 0 and so transparent. Each cut
// decodes only its own rectangle, straight from the program's bytes, so no decoded picture is
// kept beside the surfaces cut from it.
#include "video/bitmap.h"

#include <cstring>
#include <string>

#include "platform/platform.h"
#include "video/bmp_decoder.h"
#include "video/embedded_resources.h"

namespace {

// The picture last cut from. A sheet is cut piece after piece; once the cutting moves on to
// another picture, the system may drop the last one's bytes from memory, and reads them again
// from the program's file should a piece of it be wanted later.
const EmbeddedResource* g_lastPicture = nullptr;

const EmbeddedResource* ReadPicture(int32_t bitmapId, BmpLayout& layout) {
    const EmbeddedResource* resource = FindEmbeddedResource(std::to_string(bitmapId).c_str());
    if (resource == nullptr || !ReadBmpLayout(resource->bytes, resource->size, layout)) {
        return nullptr;
    }
    if (g_lastPicture != nullptr && g_lastPicture != resource) {
        PlatformLetGoOfBuiltInBytes(g_lastPicture->bytes, g_lastPicture->size);
    }
    g_lastPicture = resource;
    return resource;
}

}  // namespace

const EmbeddedResource* FindEmbeddedResource(const char* name) {
    for (const EmbeddedResource* entry = kEmbeddedResources; entry->name != nullptr; ++entry) {
        if (std::strcmp(entry->name, name) == 0) {
            return entry;
        }
    }
    return nullptr;
}

void LetGoOfPictures() {
    for (const EmbeddedResource* entry = kEmbeddedResources; entry->name != nullptr; ++entry) {
        PlatformLetGoOfBuiltInBytes(entry->bytes, entry->size);
    }
    g_lastPicture = nullptr;
}

Surface* LoadBitmapSurface(int32_t bitmapId) {
    BmpLayout layout;
    const EmbeddedResource* resource = ReadPicture(bitmapId, layout);
    return resource == nullptr ? nullptr : DecodeBmp(resource->bytes, resource->size).release();
}

bool LoadBitmapRegion(int32_t x, int32_t y, int32_t width, int32_t height, Surface* destination,
                      int32_t bitmapId) {
    BmpLayout bitmap;
    if (destination == nullptr || ReadPicture(bitmapId, bitmap) == nullptr) {
        return false;
    }
    bool inside = x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= bitmap.width - x &&
                  height <= bitmap.height - y && width <= destination->width &&
                  height <= destination->height;
    if (!inside) {
        return false;
    }
    for (int32_t row = 0; row < height; ++row) {
        DecodeBmpRow(bitmap, y + row, x, width,
                     &destination->pixels[static_cast<size_t>(row * destination->width)]);
    }
    // A picture that fills its surface without one transparent pixel, such as a background, is
    // then blitted as a plain copy, and the black around a figure is skipped.
    FindVisiblePart(destination);
    return true;
}
