// The desktop's scale on Windows: the program is aware of every monitor's DPI (its manifest says
// so), so its windows are sized in the monitor's own pixels, 96 to the inch at 100 %.
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr float kUnscaledDpi = 96.0f;

}  // namespace

int DesktopScalePercent(int display) {
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr) != 0 || dpi < kUnscaledDpi) {
        return 100;
    }
    return static_cast<int>(dpi * 100.0f / kUnscaledDpi + 0.5f);
}
