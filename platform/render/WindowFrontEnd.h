#pragma once
// The desktop window: owns the wall clock's pacing and the SDL event loop of a
// run. Each loop turn feeds the window's events to the input queue, steps the
// engine once (the engine reads the wall clock), shows the frame the
// FrameRenderer drew in the layout phase by the present path the options name
// (the window's own surface unless told otherwise; detail/WindowPresenter.h),
// and passes new sounds to the speaker. Minimising the window sends the game to the background (focus
// false, then pause true; no frames run until it is restored, which sends
// pause false, then focus true); closing it quits the engine, which saves.
// Screen follows the window's size. The loop is paced at WindowOptions'
// frame rate, or at Application::targetFrameRate when that is set lower (the
// game's frame-rate cap). F3 shows and hides the developer overlay's object
// names.

#include "platform/render/WindowOptions.h"

namespace platform {

class Engine;
class FrameRenderer;

class WindowFrontEnd {
public:
    // The engine should run on the wall clock.
    WindowFrontEnd(Engine& engine, WindowOptions options);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Runs until the window closes, the game quits (a script's quit quits the
    // engine after its frame) or the frames run out. Returns 0, or 1 when no
    // window could be opened (no display: logged with a hint to --headless),
    // the present path is unknown or refused by SDL (logged, naming it), or the
    // screenshot could not be written.
    int Run();

    // Whether a window can be opened here (a display is reachable).
    static bool DisplayAvailable();

private:
    Engine& engine_;
    WindowOptions options_;
};

}  // namespace platform
