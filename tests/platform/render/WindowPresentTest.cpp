// The window's present paths under a display (skipped without one; run the
// suite under xvfb-run to take them): each shows exactly the frame drawn, and
// a path the window does not know or a driver SDL lacks is refused by name.

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "platform/render/WindowFrontEnd.h"
#include "tests/platform/render/RenderWorld.h"

namespace platform::testing {

namespace {

// Runs the window for two frames along a named present path, has it save a screenshot, and
// compares that pixel by pixel with the last frame the fixture's renderer drew off-screen.
// RunWindow returns the run's exit code: 0 when it succeeds, 1 when the path or driver is refused.
// The comparison needs both pictures to have the same size and to show the same frame.
class WindowRun : public RenderWorld {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp at once, so neither Load nor the test body runs.
        if (!WindowFrontEnd::DisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Load("WindowCheck");
    }

    int RunWindow(const std::string& present, const std::filesystem::path& screenshot) {
        WindowOptions options;
        // Taking the Screen's size, 960 by 540 here, makes the screenshot as large as the
        // off-screen frame.
        options.width = Screen::width();
        options.height = Screen::height();
        options.frames = 2;
        options.frameRate = 1000;
        options.present = present;
        options.screenshot = screenshot;
        return WindowFrontEnd(engine, options).Run();
    }

    std::filesystem::path Temp(const std::string& name) {
        // The process id keeps test processes running side by side off each other's files, while
        // one name gives the same path throughout a process.
        return std::filesystem::temp_directory_path() / ("hf-window-present-" + std::to_string(::getpid()) + "-" + name);
    }
};

// Pixels of the two PNGs whose colour (alpha aside) differs; -1 when either cannot be read.
int CountUnlike(const std::filesystem::path& a, const std::filesystem::path& b) {
    SDL_Surface* loadedA = IMG_Load(a.string().c_str());
    SDL_Surface* loadedB = IMG_Load(b.string().c_str());
    // A common format makes the pixels comparable whatever the PNGs hold. ARGB8888 keeps alpha in
    // the top byte, which the 0xFFFFFF mask below drops.
    SDL_Surface* x = loadedA ? SDL_ConvertSurfaceFormat(loadedA, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_Surface* y = loadedB ? SDL_ConvertSurfaceFormat(loadedB, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    // Stays -1 for pictures of different sizes too, so a failed comparison cannot pass for 0
    // differences.
    int unlike = -1;
    if (x && y && x->w == y->w && x->h == y->h) {
        unlike = 0;
        for (int row = 0; row < x->h; ++row)
            for (int col = 0; col < x->w; ++col) {
                // Rows are pitch bytes apart, which may be more than the width times 4.
                const auto px = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(x->pixels) + row * x->pitch + col * 4);
                const auto py = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(y->pixels) + row * y->pitch + col * 4);
                if ((px & 0xFFFFFF) != (py & 0xFFFFFF)) ++unlike;
            }
    }
    // The conversions are surfaces of their own, so up to four need freeing.
    for (SDL_Surface* s : {loadedA, loadedB, x, y})
        if (s) SDL_FreeSurface(s);
    return unlike;
}

// WindowRun already brings in the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class WindowPresent : public WindowRun, public ::testing::WithParamInterface<const char*> {};

TEST_P(WindowPresent, ShowsTheFrameAsDrawn) {
    const std::filesystem::path shown = Temp(std::string("shown-") + GetParam() + ".png");
    const std::filesystem::path drawn = Temp(std::string("drawn-") + GetParam() + ".png");
    ASSERT_EQ(RunWindow(GetParam(), shown), 0);
    // The fixture's renderer drew the same last frame off-screen.
    ASSERT_TRUE(renderer.SavePng(drawn));
    EXPECT_EQ(CountUnlike(shown, drawn), 0);
    std::filesystem::remove(shown);
    std::filesystem::remove(drawn);
}

INSTANTIATE_TEST_SUITE_P(Paths, WindowPresent, ::testing::Values("surface", "surface-accelerated", "renderer:software"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             std::string name = param.param;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "renderer:software" becomes "renderer_software".
                             for (char& c : name)
                                 if (c == '-' || c == ':') c = '_';
                             return name;
                         });

TEST_F(WindowRun, AnUnknownPresentPathOrDriverIsRefusedByName) {
    ExpectError("[Window] The present path 'opengl' is not known");
    EXPECT_EQ(RunWindow("opengl", Temp("unknown.png")), 1);
    // The part after the colon is what gets reported as the driver.
    ExpectError("[Window] The render driver 'nosuch' is not in this SDL (it has: ");
    EXPECT_EQ(RunWindow("renderer:nosuch", Temp("nosuch.png")), 1);
    EXPECT_FALSE(std::filesystem::exists(Temp("unknown.png")));
}

}  // namespace

}  // namespace platform::testing
