// The game's one window: full screen on the desktop or a window where the player left it (F11
// switches), showing the 320x240 picture scaled by the largest whole factor that fits, centred on
// black.
#include <algorithm>
#include <clocale>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/presenter_choice.h"
#include "platform/sdl/sdl_backend.h"

namespace {

SDL_Window* g_window = nullptr;
// Where the window stands, or goes back to, as a window: where it is asked to be, which on X11 is
// where the window manager puts its frame.
SDL_Rect g_windowed{};
SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_picture = nullptr;
SDL_Surface* g_icon = nullptr;
bool g_onWindowSurface = false;  // the picture goes onto the window's own pixels
std::string g_presenting;        // how, in a few words
bool g_cursorHidden = false;
std::string g_lastError;

// The class the desktop entry's StartupWMClass names, and on Wayland the entry's own id, whatever
// the program file is called; a class the player sets is kept.
void NameTheWindowClass() {
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "poo", 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", "org.poogame.Poo", 0);
}

// The window's own pixels, not a texture SDL would put behind them: without a graphics card
// a texture means a software GL redrawing the whole screen every frame.
void AskForPlainWindowPixels() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// The system's text input composes dead keys and the like by the player's language, which Xlib
// takes from the locale set when SDL opens it: the C library's own would compose nothing. The
// locale goes back at once, so nothing else of the program (the window's title among it) changes.
bool StartVideoInThePlayersLanguage() {
    std::string before = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "");
    bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    std::setlocale(LC_CTYPE, before.c_str());
    return started;
}

void RememberError(const char* what) {
    g_lastError = std::string(what) + ": " + SDL_GetError();
}

// Mouse and text events are of no use to the game and would pile up in the queue it empties
// one event per frame.
void IgnoreUnusedEvents() {
    for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,
                        SDL_FINGERDOWN, SDL_FINGERUP, SDL_FINGERMOTION}) {
        SDL_EventState(type, SDL_IGNORE);
    }
    FollowTypedText();
}

// The desktop the window is on, where full screen spreads it.
SDL_Rect DesktopBounds(int display) {
    SDL_Rect bounds{0, 0, kScreenWidth, kScreenHeight};
    SDL_GetDisplayBounds(display, &bounds);
    return bounds;
}

// Without a window manager nobody spreads a full-screen window over the desktop, so it is given
// the desktop's place and size itself before it asks for full screen.
void GoFullScreen() {
    SDL_Rect desktop = DesktopBounds(SDL_GetWindowDisplayIndex(g_window));
    SDL_SetWindowPosition(g_window, desktop.x, desktop.y);
    SDL_SetWindowSize(g_window, desktop.w, desktop.h);
    SDL_SetWindowFullscreen(g_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The window itself, without any frame.
SDL_Rect WindowRect() {
    SDL_Rect rect{};
    SDL_GetWindowPosition(g_window, &rect.x, &rect.y);
    SDL_GetWindowSize(g_window, &rect.w, &rect.h);
    return rect;
}

bool IsFullScreen() {
    return (SDL_GetWindowFlags(g_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Full screen and back: the window returns to the size and place it had.
void ToggleFullScreen() {
    if (IsFullScreen()) {
        SDL_SetWindowFullscreen(g_window, 0);
        SDL_SetWindowSize(g_window, g_windowed.w, g_windowed.h);
        SDL_SetWindowPosition(g_window, g_windowed.x, g_windowed.y);
    } else {
        WindowPlace place = PlatformWindowPlace();
        g_windowed = SDL_Rect{place.x, place.y, place.width, place.height};
        GoFullScreen();
    }
}

// The picture's place when it is drawn through the renderer.
SDL_Rect PictureRect() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(g_renderer, &width, &height);
    return PicturePlace(width, height);
}

void CloseRenderer() {
    if (g_picture != nullptr) {
        SDL_DestroyTexture(g_picture);
        g_picture = nullptr;
    }
    if (g_renderer != nullptr) {
        SDL_DestroyRenderer(g_renderer);
        g_renderer = nullptr;
    }
}

// A renderer draws the picture where a graphics card does it, or where the window has no pixels
// of its own (a screen driven without a display server): accelerated if it can, else, only in
// the second case, in software.
bool OpenRenderer(bool softwareToo) {
    g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_ACCELERATED);
    if (g_renderer == nullptr && softwareToo) {
        g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (g_renderer != nullptr) {
        g_picture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_RGB565,
                                      SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
    }
    if (g_picture == nullptr) {
        CloseRenderer();
        return false;
    }
    SDL_SetTextureScaleMode(g_picture, SDL_ScaleModeNearest);
    // A first drawing, never shown, readies the renderer (a software GL compiles its shaders
    // here), so the first frames shown keep their pace.
    SDL_Rect place = PictureRect();
    SDL_RenderCopy(g_renderer, g_picture, nullptr, &place);
    SDL_RenderClear(g_renderer);
    return true;
}

std::string RendererName() {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(g_renderer, &info) == 0 && info.name != nullptr ? info.name : "";
}

// The graphics card draws the picture where there is one, or where the player says so with
// POO_RENDERER=gpu; else our own scaling puts it onto the window's pixels, for SDL's renderer
// without a card is a software OpenGL that costs a core.
bool ReadyPresenting() {
    const char* variable = SDL_getenv("POO_RENDERER");
    std::string forced = variable != nullptr ? variable : "";
    std::string card;
    bool ownScreen = std::string_view(SDL_GetCurrentVideoDriver()) == "KMSDRM";
    if (!IsForcedPresenter(forced) && !ownScreen) {
        card = GraphicsCardName();
    }
    std::string why = IsForcedPresenter(forced) ? "POO_RENDERER=" + forced
                      : card.empty()            ? "no graphics card found"
                                                : card;
    if (ChoosePresenter(forced, card) == Presenter::Renderer && OpenRenderer(false)) {
        g_presenting = "drawn by the graphics card through SDL's " + RendererName() +
                       " renderer (" + why + ")";
        return true;
    }
    g_onWindowSurface = SDL_GetWindowSurface(g_window) != nullptr;
    if (g_onWindowSurface) {
        g_presenting = "scaled by the processor onto the window's own pixels (" + why + ")";
        return true;
    }
    if (!OpenRenderer(true)) {
        return false;
    }
    g_presenting = "drawn through SDL's " + RendererName() +
                   " renderer, the screen having no window pixels (" + why + ")";
    return true;
}

bool WindowIsShown() {
    if (WindowWasLost()) {
        return false;
    }
    Uint32 flags = SDL_GetWindowFlags(g_window);
    return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

}  // namespace

void QuitSdlPart(Uint32 part) {
    SDL_QuitSubSystem(part);
    if (SDL_WasInit(0) == 0) {
        SDL_Quit();
    }
}

SDL_Window* GameWindow() {
    return g_window;
}

const char* PlatformLastError() {
    return g_lastError.c_str();
}

// The place kept is the frame's, so that the window opens next time where it was rather than a
// frame's width further on.
WindowPlace PlatformWindowPlace() {
    if (g_window == nullptr || IsFullScreen()) {
        return WindowPlace{g_windowed.x, g_windowed.y, g_windowed.w, g_windowed.h};
    }
    SDL_Rect now = WindowRect();
    SDL_Point frame = FrameSize(g_window);
    return WindowPlace{now.x - frame.x, now.y - frame.y, now.w, now.h};
}

bool PlatformOpenWindow(const char* title, bool fullScreen, const WindowPlace& place) {
    if (g_window != nullptr) {
        return true;
    }
    ChooseScreenDrivers();
    OfferComposeCache();
    NameTheWindowClass();
    AskForPlainWindowPixels();
    if (!StartVideoInThePlayersLanguage()) {
        RememberError("no display");
        return false;
    }
    SDL_Rect desktop = DesktopBounds(0);
    g_windowed = FitWindowPlace(place);
    g_window = fullScreen ? SDL_CreateWindow(title, desktop.x, desktop.y, desktop.w, desktop.h,
                                             SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE)
                          : SDL_CreateWindow(title, g_windowed.x, g_windowed.y, g_windowed.w,
                                             g_windowed.h, SDL_WINDOW_RESIZABLE);
    if (g_window == nullptr) {
        RememberError("cannot open the window");
        PlatformCloseWindow();
        return false;
    }
    if (SDL_GetWindowPixelFormat(g_window) == SDL_PIXELFORMAT_UNKNOWN) {
        g_lastError = "the screen's colours cannot be drawn on; it needs 16 or 24 bits per pixel";
        PlatformCloseWindow();
        return false;
    }
    // The player may size the window freely, down to one picture's worth of pixels.
    SDL_SetWindowMinimumSize(g_window, kScreenWidth, kScreenHeight);

    // Before the window is watched: an OpenGL renderer may give it a new X window.
    if (!ReadyPresenting()) {
        RememberError("cannot draw in the window");
        PlatformCloseWindow();
        return false;
    }
    WatchForLostWindow(g_window);
    WatchWindowFocus();
    WatchWindowPixels();
    if (g_icon != nullptr) {
        SDL_SetWindowIcon(g_window, g_icon);
    }
    if (g_cursorHidden) {
        SDL_ShowCursor(SDL_DISABLE);
    }
    IgnoreUnusedEvents();
    return true;
}

// The desktop's files are the player's own.
bool PlatformOfferFile(const std::string&) {
    return false;
}

const char* PlatformPresenting() {
    return g_presenting.c_str();
}

void PlatformCloseWindow() {
    CloseGamepads();
    if (g_picture != nullptr) {
        SDL_DestroyTexture(g_picture);
        g_picture = nullptr;
    }
    if (g_window != nullptr) {
        DestroyWatchedWindow(g_window, g_renderer);
        g_renderer = nullptr;
        g_window = nullptr;
    }
    g_onWindowSurface = false;
    g_presenting.clear();
    if (g_icon != nullptr) {
        SDL_FreeSurface(g_icon);
        g_icon = nullptr;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        QuitSdlPart(SDL_INIT_VIDEO);
    }
}

// The cursor may be hidden before the window exists; it is then hidden as the window opens.
void PlatformHideCursor() {
    g_cursorHidden = true;
    if (g_window != nullptr) {
        SDL_ShowCursor(SDL_DISABLE);
    }
}

void PlatformSetIcon(int width, int height, const uint16_t* pixels) {
    if (width <= 0 || height <= 0 || pixels == nullptr) {
        return;
    }
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) {
        return;
    }
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(icon->pixels) + y * icon->pitch);
        for (int x = 0; x < width; ++x) {
            uint16_t pixel = pixels[y * width + x];
            Uint32 red = (pixel >> 11) & 0x1f;
            Uint32 green = (pixel >> 5) & 0x3f;
            Uint32 blue = pixel & 0x1f;
            Uint32 alpha = pixel == 0 ? 0 : 0xff;
            row[x] = alpha << 24 | (red << 3 | red >> 2) << 16 | (green << 2 | green >> 4) << 8 |
                     (blue << 3 | blue >> 2);
        }
    }
    if (g_icon != nullptr) {
        SDL_FreeSurface(g_icon);
    }
    g_icon = icon;
    if (g_window != nullptr) {
        SDL_SetWindowIcon(g_window, g_icon);
    }
}

PlatformEvent PlatformPollEvent() {
    if (g_window == nullptr) {
        return PlatformEventNone;
    }
    if (WindowWasLost()) {
        return PlatformEventClose;
    }
    SDL_Event event;
    if (SDL_PollEvent(&event) == 0) {
        return PlatformEventNone;
    }
    switch (event.type) {
        case SDL_QUIT:
            return PlatformEventClose;
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_CLOSE ? PlatformEventClose
                                                               : PlatformEventOther;
        case SDL_KEYDOWN:
            if (IsFullScreenSwitch(event.key)) {
                ToggleFullScreen();
            }
            return PlatformEventOther;
        default:
            return PlatformEventOther;
    }
}

void PlatformPresent(const uint16_t* pixels) {
    if (g_window != nullptr && WindowIsShown()) {
        if (g_onWindowSurface) {
            ShowOnWindowSurface(g_window, pixels);
        } else {
            SDL_UpdateTexture(g_picture, nullptr, pixels, kScreenWidth * sizeof(uint16_t));
            SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
            SDL_RenderClear(g_renderer);
            SDL_Rect place = PictureRect();
            SDL_RenderCopy(g_renderer, g_picture, nullptr, &place);
            SDL_RenderPresent(g_renderer);
        }
    }
    // SDL reads its whole list of known pads as they open: after the first picture, which then
    // comes that much sooner. Pads already plugged in are found at the next reading of the keys.
    if (g_window != nullptr) {
        OpenGamepads();
    }
    WaitForNextFrameTick();
}
