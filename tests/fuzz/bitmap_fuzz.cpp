// The BMP decoder, and the picture it gives blitted onto the back buffer anywhere, of any size,
// with or without its see-through colour. The last bytes of the input place the blit.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "platform/platform.h"
#include "video/bmp_decoder.h"
#include "video/display.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CreateDisplay(kScreenWidth, kScreenHeight, 16);
    const Rect screen{0, 0, kScreenWidth, kScreenHeight};
    AttachClipper(g_backBuffer, 1, &screen);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    int32_t x = input.ConsumeIntegralInRange<int32_t>(-400, 400);
    int32_t y = input.ConsumeIntegralInRange<int32_t>(-300, 300);
    int32_t width = input.ConsumeIntegralInRange<int32_t>(-10, 400);
    int32_t height = input.ConsumeIntegralInRange<int32_t>(-10, 300);
    bool colorKey = input.ConsumeBool();
    std::vector<uint8_t> file = input.ConsumeRemainingBytes<uint8_t>();
    std::unique_ptr<Surface> picture = DecodeBmp(file.data(), file.size());
    if (picture == nullptr) {
        return 0;
    }
    if (picture->width <= 0 || picture->height <= 0 ||
        picture->pixels.size() != static_cast<size_t>(picture->width) * picture->height) {
        std::abort();
    }
    picture->colorKey = colorKey;
    FindVisiblePart(picture.get());
    BlitSprite(x, y, width, height, picture.get());
    return 0;
}
