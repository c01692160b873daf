/*
 * Picks the presenter by comparing lower-cased copies of the text: a forced word must match whole,
 * while a renderer's name need only contain a known part.
 */
#include "platform/sdl/presenter_choice.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values other than EOF, so each byte goes in as
    // unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

bool IsForcedPresenter(std::string_view forced) {
    std::string choice = Lower(forced);
    return choice == "gpu" || choice == "cpu";
}

bool NamesSoftwareRasteriser(std::string_view rendererName) {
    // Mesa's llvmpipe, softpipe and swrast (also under zink or d3d12), Vulkan's lavapipe,
    // Google's SwiftShader, Windows' GDI and Basic Render drivers, SDL's own software renderer.
    constexpr std::string_view kSoftware[] = {
        "llvmpipe",    "softpipe", "swrast",      "lavapipe",
        "swiftshader", "software", "gdi generic", "basic render",
    };
    std::string name = Lower(rendererName);
    // The parts must be lower case to match the lowered name, as "softpipe" does within "Mesa
    // Softpipe".
    return std::any_of(std::begin(kSoftware), std::end(kSoftware), [&name](std::string_view part) {
        return name.find(part) != std::string::npos;
    });
}

Presenter ChoosePresenter(std::string_view forced, std::string_view rendererName) {
    std::string choice = Lower(forced);
    if (choice == "gpu") {
        return Presenter::Renderer;
    }
    if (choice == "cpu") {
        return Presenter::WindowPixels;
    }
    // Any other forced word ends up here. An empty name contains none of the parts and would pass
    // for hardware, so it is ruled out first.
    bool hardware = !rendererName.empty() && !NamesSoftwareRasteriser(rendererName);
    return hardware ? Presenter::Renderer : Presenter::WindowPixels;
}
