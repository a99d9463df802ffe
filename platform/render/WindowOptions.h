#pragma once
// How the window front end runs: the window's first size, where and when to
// write a screenshot, whether the developer panels are drawn, and how a drawn
// frame reaches the window.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct WindowOptions {
    std::string title = "Hollowfield";
    // The window's first size in pixels; Screen follows the window from then on.
    int width = 1280;
    int height = 720;
    // Frames to run, then quit; none means until the window closes or the game quits.
    std::optional<int> frames;
    // Written as a PNG after the frame screenshotFrame has been drawn (frame
    // counts start at 1), or when the run ends if no frame is given.
    std::optional<std::filesystem::path> screenshot;
    std::optional<int> screenshotFrame;
    // Draws the developer panels (Dear ImGui) over the canvases.
    bool developerPanels = false;
    // Checked each turn; the run ends (as after a close) once it says false.
    std::function<bool()> keepRunning;
    // Frames a second the loop is paced at.
    int frameRate = 60;
    // How a drawn frame reaches the window (see detail/WindowPresenter.h):
    // "surface" copies it into the window's own surface, which the display
    // server shows from shared memory; "surface-accelerated" is the same
    // surface, shown by SDL through a texture of its first render driver;
    // "renderer" streams it into a texture of an SDL renderer, and
    // "renderer:<driver>" names SDL's driver (opengl, opengles2, software).
    std::string present = "surface";
    // Waits for the display's refresh to show a frame (renderer paths only).
    bool vsync = false;
    // Given the frame-time report (medians of simulation, drawing and present,
    // one line) when the run ends, when set.
    std::function<void(const std::string&)> reportFrameTimes;
};

}  // namespace platform
