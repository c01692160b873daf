// Which way the picture is shown, by the name the renderer gives the graphics card and by the
// player's POO_RENDERER.
#include "platform/sdl/presenter_choice.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: what the player asked for, what the renderer calls itself, and the way of
// showing the picture that must follow from the two.
struct ChoiceCase {
    const char* forced;
    const char* rendererName;
    Presenter expected;
};

class PresenterChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PresenterChoice, GraphicsCardsDrawSoftwareRasterisersDoNot) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(ChoosePresenter(c.forced, c.rendererName), c.expected)
        << "POO_RENDERER=" << c.forced << ", renderer \"" << c.rendererName << "\"";
}

// Short names for the table below: kCard leaves the drawing to the renderer, kOwn writes the
// window's pixels directly.
constexpr Presenter kCard = Presenter::Renderer;
constexpr Presenter kOwn = Presenter::WindowPixels;

// The names are chosen to trip a careless match. A real AMD card mentions LLVM just as llvmpipe
// does, so LLVM alone proves nothing; zink, ANGLE and D3D12 wrap a software rasteriser whose name
// stands further inside. A forced gpu or cpu, in either case of letters, wins over the name, while
// a word such as fast leaves the decision to the name.
INSTANTIATE_TEST_SUITE_P(
    Names, PresenterChoice,
    ::testing::Values(
        ChoiceCase{"", "NVIDIA GeForce RTX 3060/PCIe/SSE2", kCard},
        ChoiceCase{"", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", kCard},
        ChoiceCase{"", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", kCard},
        ChoiceCase{"", "virgl (NVIDIA GeForce GTX 1080)", kCard}, ChoiceCase{"", "Apple M1", kCard},
        ChoiceCase{"", "direct3d11", kCard},
        ChoiceCase{"", "llvmpipe (LLVM 15.0.6, 256 bits)", kOwn}, ChoiceCase{"", "softpipe", kOwn},
        ChoiceCase{"", "Software Rasterizer", kOwn}, ChoiceCase{"", "Mesa DRI swrast", kOwn},
        ChoiceCase{"", "zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", kOwn},
        ChoiceCase{"", "Google SwiftShader", kOwn},
        ChoiceCase{"", "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader)",
                   kOwn},
        ChoiceCase{"", "D3D12 (Microsoft Basic Render Driver)", kOwn},
        ChoiceCase{"", "GDI Generic", kOwn}, ChoiceCase{"", "software", kOwn},
        ChoiceCase{"", "", kOwn},  // no OpenGL, or no graphics device at all
        ChoiceCase{"gpu", "llvmpipe (LLVM 15.0.6, 256 bits)", kCard}, ChoiceCase{"GPU", "", kCard},
        ChoiceCase{"cpu", "NVIDIA GeForce RTX 3060/PCIe/SSE2", kOwn}, ChoiceCase{"Cpu", "", kOwn},
        ChoiceCase{"fast", "NVIDIA GeForce RTX 3060/PCIe/SSE2", kCard},  // not a choice: ignored
        ChoiceCase{"fast", "llvmpipe (LLVM 15.0.6, 256 bits)", kOwn}));

TEST(PresenterChoiceForced, OnlyGpuAndCpuAreChoices) {
    for (const char* forced : {"gpu", "cpu", "GPU", "cPu"}) {
        EXPECT_TRUE(IsForcedPresenter(forced)) << forced;
    }
    // The whole word has to match: "gpu " with a space after it is refused, so nothing is trimmed.
    for (const char* forced : {"", "auto", "gpu ", "opengl"}) {
        EXPECT_FALSE(IsForcedPresenter(forced)) << forced;
    }
}

}  // namespace
