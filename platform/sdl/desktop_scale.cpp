// The desktop's scale on Linux: an X11 window is made of the screen's own pixels whatever DPI the
// screen reports (often a guess), and Wayland scales a window by itself.
#include "platform/sdl/sdl_backend.h"

int DesktopScalePercent(int) {
    return 100;
}
