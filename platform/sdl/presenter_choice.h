// How the picture reaches the screen: through SDL's accelerated renderer where a graphics card
// draws it, else scaled by our own code onto the window's own pixels. The choice is plain text
// in, answer out, so that it is tested without a screen.
#pragma once

#include <string_view>

enum class Presenter {
    WindowPixels,  // scaled on the processor onto the window's own pixels
    Renderer,      // drawn by SDL's accelerated renderer
};

// Whether the player forced a choice with POO_RENDERER: "gpu" or "cpu", in any case.
bool IsForcedPresenter(std::string_view forced);

// Whether an OpenGL renderer's name (GL_RENDERER) or an SDL renderer's name is that of a
// rasteriser running on the processor, such as llvmpipe, softpipe or SwiftShader.
bool NamesSoftwareRasteriser(std::string_view rendererName);

// The player's forced choice if there is one, else the renderer where the graphics card's name
// is known and names real hardware; an empty name means that none was found.
Presenter ChoosePresenter(std::string_view forced, std::string_view rendererName);
