#pragma once
// Draws what the running engine shows into an off-screen software surface the
// size of the Screen: the world through Camera::main (meshes lit by the
// scene's lights with a depth buffer, then sprites; see detail/WorldDrawer.h),
// then the canvases in sort order, then the developer panels. Object names
// are drawn over the world only in the developer overlay (off by default). It needs no display: the window front
// end copies the surface into its window, tests and --screenshot read it or
// write it as a PNG.
//
// It draws in the engine's layout phase (after the UI layout, whose hook is
// registered first), every frame or only the frames asked for. The hook holds
// the renderer weakly, so the renderer may go before the engine.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/math/Color.h"

namespace platform {

class Engine;
class ImGuiHost;

class FrameRenderer {
public:
    explicit FrameRenderer(Engine& engine);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Whether the layout hook draws every frame (on by default).
    void SetDrawEveryFrame(bool value);
    // Draws the given frame (the engine's frame count) and writes it to file
    // as a PNG; drawn even when not every frame is.
    void CaptureFrame(int frame, std::filesystem::path file);
    // Whether the capture asked for has been written (false after a failure, logged).
    bool Captured() const;

    // Draws the current state now.
    void Draw();
    // How long the last Draw took, in milliseconds of the wall clock.
    double LastDrawMilliseconds() const;
    // False (and logged) when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;

    int Width() const;
    int Height() const;
    // The drawn colour at a screen point (pixels from the bottom left); clear
    // black outside the surface.
    Color32 PixelAt(int x, int y) const;

    // The developer panels drawn over the canvases.
    void SetDeveloperPanels(bool drawn);
    // The developer overlay: every drawn object's name over it (off by default).
    void SetObjectNames(bool drawn);
    bool ObjectNames() const;
    ImGuiHost& Panels();

    // For the window front end: the SDL_Surface drawn into, and the SDL_Window
    // whose events the developer panels read.
    void* Surface() const;
    void AttachWindow(void* window);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace platform
