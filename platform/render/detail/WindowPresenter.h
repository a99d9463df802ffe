#pragma once
// Shows a drawn frame (an ARGB8888 surface the window's size) in the window,
// by one of the paths SDL offers (internal to the render module):
//   surface              the window's own surface, with SDL's texture
//                        framebuffer turned off: on X11 the frame goes to the
//                        display server through shared memory;
//   surface-accelerated  the window's own surface, which SDL shows through a
//                        streaming texture of its first render driver;
//   renderer[:driver]    our own SDL renderer on the window (an accelerated
//                        driver where the machine has one, or the one named),
//                        the frame streamed into a texture of it each frame.
// Every path shows the frame's pixels as they are, alpha ignored.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace platform::detail {

class WindowPresenter {
public:
    // Made before the window's surface or renderer is first asked for: the
    // surface paths set SDL's framebuffer hint. Throws ArgumentError
    // for a path it does not know, InvalidOperationError when SDL refuses it.
    static std::unique_ptr<WindowPresenter> Create(SDL_Window* window, const std::string& path, bool vsync);

    virtual ~WindowPresenter() = default;
    // Shows the frame; false when the window has nothing to show it in (it is
    // being resized, say), and the frame is dropped.
    virtual bool Present(SDL_Surface* frame) = 0;
    // Writes what the window shows (the last frame given) as a PNG; false
    // (logged) when nothing was shown or the file cannot be written.
    virtual bool SaveShown(const std::filesystem::path& file) = 0;
    // The path taken, as the frame-time report names it: "surface",
    // "renderer opengl, vsync" and so on.
    virtual std::string Describe() const = 0;
};

}  // namespace platform::detail
