// The graphics card's name as OpenGL gives it, read from a small hidden window of its own, so that
// the game's window is not touched.
#include <SDL_opengl.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/sdl/sdl_backend.h"

namespace {

// Loading OpenGL to learn that there is no card costs a tenth of a second or more; on Linux a
// card has a device node, so where there is none nothing is loaded.
bool MayHaveGraphicsCard() {
    if (std::string_view(SDL_GetPlatform()) != "Linux") {
        return true;
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return std::filesystem::exists("/dev/nvidiactl", error);
}

}  // namespace

std::string GraphicsCardName() {
    if (!MayHaveGraphicsCard()) {
        return "";
    }
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (probe == nullptr) {
        return "";
    }
    std::string name;
    SDL_GLContext context = SDL_GL_CreateContext(probe);
    if (context != nullptr) {
        using GetString = const GLubyte*(APIENTRY*)(GLenum);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const GLubyte* text = getString != nullptr ? getString(GL_RENDERER) : nullptr;
        if (text != nullptr) {
            name = reinterpret_cast<const char*>(text);
        }
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}
