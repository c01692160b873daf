// The window on SDL's dummy screen: sized by the player, it shows the picture at the largest whole
// scale that fits, centred on black; Alt+Enter and F11 switch full screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/sdl/dummy_drivers.h"

namespace {

class Window : public ::testing::Test {
   protected:
    void SetUp() override {
        UseDummyDrivers();
        ASSERT_TRUE(PlatformOpenWindow("Poo", false)) << PlatformLastError();
        // The multiplication wraps in 32 bits and its upper half becomes the pixel, so neighbours
        // differ and a shifted or wrongly scaled picture shows up. 0x0821 sets the lowest bit of
        // red, green and blue: pixel 0 would be 0 and becomes 0x0821, which cannot be mistaken for
        // the black border.
        for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
            picture[i] = static_cast<uint16_t>(i * 2654435761u >> 16) | 0x0821;  // never black
        }
    }
    void TearDown() override { PlatformCloseWindow(); }

    // The window's pixel at (x, y) as 8-bit red, green and blue.
    static Uint32 Pixel(SDL_Surface* surface, int x, int y) {
        // The pitch counts bytes and may be larger than the width times the pixel size, so the row
        // is found on a byte pointer.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 value = 0;
        std::memcpy(&value, row + x * surface->format->BytesPerPixel,
                    surface->format->BytesPerPixel);
        Uint8 red = 0, green = 0, blue = 0;
        SDL_GetRGB(value, surface->format, &red, &green, &blue);
        return Uint32{red} << 16 | Uint32{green} << 8 | blue;
    }

    // Widens a 5-6-5 pixel to eight bits a channel by repeating the top bits at the bottom, so
    // that full stays full: red 31 gives 248 | 7 = 255, green 63 gives 252 | 3 = 255.
    static Uint32 Expected(uint16_t pixel) {
        Uint32 red = (pixel >> 11) & 0x1f, green = (pixel >> 5) & 0x3f, blue = pixel & 0x1f;
        return (red << 3 | red >> 2) << 16 | (green << 2 | green >> 4) << 8 |
               (blue << 3 | blue >> 2);
    }

    std::vector<uint16_t> picture = std::vector<uint16_t>(kScreenWidth * kScreenHeight);
};

TEST_F(Window, AResizedWindowShowsThePictureAtAWholeScaleCentredOnBlack) {
    struct Size {
        int width, height;
        int scale, left, top;
    };
    // For 1000x700 the width would allow 3 times 320 but the height only 2 times 240, so the scale
    // is 2 and the margins are (1000 - 640) / 2 = 180 and (700 - 480) / 2 = 110. At 321x479 the
    // odd pixels left over round the margins down to 0 and 119.
    const Size sizes[] = {
        {1000, 700, 2, 180, 110}, {960, 720, 3, 0, 0}, {321, 479, 1, 0, 119},
        {1920, 1080, 4, 320, 60}, {200, 100, 1, 0, 0},  // never smaller than the picture
    };
    EXPECT_NE(SDL_GetWindowFlags(GameWindow()) & SDL_WINDOW_RESIZABLE, 0u);
    int least = 0, leastHeight = 0;
    SDL_GetWindowMinimumSize(GameWindow(), &least, &leastHeight);
    EXPECT_EQ(least, kScreenWidth);
    EXPECT_EQ(leastHeight, kScreenHeight);
    for (const Size& size : sizes) {
        SDL_SetWindowSize(GameWindow(), size.width, size.height);
        PlatformPollEvent();
        PlatformPresent(picture.data());
        // Fetched again for each size, because SDL invalidates a window's surface when the window
        // is resized.
        SDL_Surface* surface = SDL_GetWindowSurface(GameWindow());
        ASSERT_NE(surface, nullptr);
        ASSERT_GE(surface->w, kScreenWidth);
        ASSERT_GE(surface->h, kScreenHeight);
        SCOPED_TRACE(testing::Message() << surface->w << "x" << surface->h);
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                // Division rounds towards zero, so just left of the picture px is 0 as well: (179
                // - 180) / 2 is 0. That is why inside also compares x and y with the margins.
                int px = (x - size.left) / size.scale, py = (y - size.top) / size.scale;
                bool inside =
                    x >= size.left && y >= size.top && px < kScreenWidth && py < kScreenHeight;
                Uint32 expected = inside ? Expected(picture[py * kScreenWidth + px]) : 0;
                ASSERT_EQ(Pixel(surface, x, y), expected) << x << "," << y;
            }
        }
    }
}

// The black around the picture is painted when the window is new, sized or shown again, not in
// every frame: a mark left on it stays until then.
TEST_F(Window, TheBlackAroundThePictureIsPaintedOnlyWhenTheWindowNeedsIt) {
    // Writes white straight into the window's surface, behind the backend's back. At the sizes
    // used here the corner lies outside the picture, so only a repaint of the border can remove
    // it.
    auto markCorner = [] {
        SDL_Surface* surface = SDL_GetWindowSurface(GameWindow());
        SDL_Rect corner{0, 0, 1, 1};
        SDL_FillRect(surface, &corner, SDL_MapRGB(surface->format, 255, 255, 255));
    };
    auto cornerAfterAFrame = [this] {
        // Pending window events are used up before the frame; one left over could cause a repaint
        // in a later frame and wipe the mark too early.
        while (PlatformPollEvent() != PlatformEventNone) {
        }
        PlatformPresent(picture.data());
        return Pixel(SDL_GetWindowSurface(GameWindow()), 0, 0);
    };
    SDL_SetWindowSize(GameWindow(), 1000, 700);
    EXPECT_EQ(cornerAfterAFrame(), 0u);
    markCorner();
    EXPECT_EQ(cornerAfterAFrame(), 0xffffffu);

    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(GameWindow());
    SDL_PushEvent(&exposed);
    EXPECT_EQ(cornerAfterAFrame(), 0u);

    markCorner();
    SDL_SetWindowSize(GameWindow(), 1100, 700);
    EXPECT_EQ(cornerAfterAFrame(), 0u);
}

// Only what changed is drawn again, and the window shows each new picture whole: whole rows,
// spots far apart, and a picture changed again where the one before changed.
TEST_F(Window, APictureWithSomePixelsChangedIsShownWhole) {
    struct Spot {
        int left, top, width, height;
    };
    const std::vector<std::vector<Spot>> frames = {
        {{0, 50, kScreenWidth, 1}, {0, 120, kScreenWidth, 1}, {0, 180, kScreenWidth, 1}},
        {{3, 7, 16, 16}, {290, 200, 16, 16}, {150, 100, 1, 1}, {304, 0, 16, 240}},
        {{8, 10, 16, 16}, {0, 239, 320, 1}, {151, 100, 2, 30}},
    };
    SDL_SetWindowSize(GameWindow(), 960, 720);
    PlatformPollEvent();
    PlatformPresent(picture.data());
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        SCOPED_TRACE(frame);
        for (const Spot& spot : frames[frame]) {
            for (int y = spot.top; y < spot.top + spot.height; ++y) {
                for (int x = spot.left; x < spot.left + spot.width; x += 3) {
                    picture[y * kScreenWidth + x] ^= 0xf81f;
                }
            }
        }
        PlatformPresent(picture.data());
        SDL_Surface* surface = SDL_GetWindowSurface(GameWindow());
        ASSERT_EQ(surface->w, 960);
        for (int y = 0; y < 720; ++y) {
            for (int x = 0; x < 960; ++x) {
                ASSERT_EQ(Pixel(surface, x, y), Expected(picture[(y / 3) * kScreenWidth + x / 3]))
                    << x << "," << y;
            }
        }
    }
}

TEST_F(Window, AltEnterAndF11SwitchFullScreen) {
    ASSERT_FALSE(PlatformFullScreen());
    // Pushes a key press and polls until the queue is empty, so the switch has been handled before
    // the test looks. The presses expect on, still on, off, on, so a missed or doubled switch
    // shows at the next check.
    auto press = [](SDL_Scancode position, Uint16 mod) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.type = SDL_KEYDOWN;
        event.key.keysym.scancode = position;
        event.key.keysym.sym = SDL_GetKeyFromScancode(position);
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
        while (PlatformPollEvent() != PlatformEventNone) {
        }
    };
    press(SDL_SCANCODE_RETURN, KMOD_LALT);
    EXPECT_TRUE(PlatformFullScreen());
    press(SDL_SCANCODE_RETURN, KMOD_NONE);
    EXPECT_TRUE(PlatformFullScreen());
    press(SDL_SCANCODE_F11, KMOD_NONE);
    EXPECT_FALSE(PlatformFullScreen());
    press(SDL_SCANCODE_RETURN, KMOD_RALT);
    EXPECT_TRUE(PlatformFullScreen());
}

}  // namespace
