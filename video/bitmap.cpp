// The pictures carried inside the program, decoded from 24-bit bottom-up BMP to 5-6-5 by keeping
// the top bits of each channel; a colour that loses all its bits becomes 0 and so transparent.
#include "video/bitmap.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "video/bmp_decoder.h"
#include "video/embedded_resources.h"

namespace {

// Each picture is decoded on first use and kept: cutting the hundred glyphs of the font then
// costs one decode, not a hundred.
const Surface* DecodedBitmap(int32_t bitmapId) {
    static std::map<int32_t, std::unique_ptr<Surface>> decoded;
    auto found = decoded.find(bitmapId);
    if (found != decoded.end()) {
        return found->second.get();
    }
    const EmbeddedResource* resource = FindEmbeddedResource(std::to_string(bitmapId).c_str());
    std::unique_ptr<Surface> surface;
    if (resource != nullptr) {
        surface = DecodeBmp(resource->bytes, resource->size);
    }
    return decoded.emplace(bitmapId, std::move(surface)).first->second.get();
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

Surface* LoadBitmapSurface(int32_t bitmapId) {
    const Surface* bitmap = DecodedBitmap(bitmapId);
    return bitmap == nullptr ? nullptr : new Surface(*bitmap);
}

bool LoadBitmapRegion(int32_t x, int32_t y, int32_t width, int32_t height, Surface* destination,
                      int32_t bitmapId) {
    const Surface* bitmap = DecodedBitmap(bitmapId);
    if (bitmap == nullptr || destination == nullptr) {
        return false;
    }
    bool inside = x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= bitmap->width - x &&
                  height <= bitmap->height - y && width <= destination->width &&
                  height <= destination->height;
    if (!inside) {
        return false;
    }
    for (int32_t row = 0; row < height; ++row) {
        const uint16_t* from = &bitmap->pixels[static_cast<size_t>((y + row) * bitmap->width + x)];
        std::memcpy(&destination->pixels[static_cast<size_t>(row * destination->width)], from,
                    static_cast<size_t>(width) * sizeof(uint16_t));
    }
    // A picture that fills its surface without one transparent pixel, such as a background, is
    // then blitted as a plain copy, and the black around a figure is skipped.
    FindVisiblePart(destination);
    return true;
}
