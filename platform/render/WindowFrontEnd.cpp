/*
 * Opens a window and runs the game in it on the calling thread, one turn of the loop in Run for
 * each frame. The order of Run's locals matters: they are torn down in reverse, so the audio, the
 * renderer and the presenter go before the window, and the window before SDL's video, on each way
 * out. The minimised flag links events to the loop: OnWindowEvent sets it, and while it is set the
 * loop waits for events and steps no frames.
 */
#include "platform/render/WindowFrontEnd.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/ImGuiHost.h"
#include "platform/render/SdlAudioOutput.h"
#include "platform/render/SdlInput.h"
#include "platform/render/detail/FrameTimes.h"
#include "platform/render/detail/WindowPresenter.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace platform {

namespace {

// The loop takes this key's press before input is translated, so the game does not see it go down.
constexpr SDL_Keycode kObjectNamesKey = SDLK_F3;

// SDL falls back to its window-less drivers when no display is reachable;
// those count as a display only when asked for by name (SDL_VIDEODRIVER).
struct VideoSession {
    // Two flags, because SDL can start on a driver that shows nothing: with "dummy" and no
    // SDL_VIDEODRIVER, started is true and has to be undone later, while ok stays false.
    VideoSession() {
        started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        if (!started) return;
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const bool windowless = driver == "offscreen" || driver == "dummy";
        ok = !windowless || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
        // SDL itself has not failed here, so it has no message for this; Run puts SDL_GetError in
        // its log line.
        if (!ok) SDL_SetError("no display is set: DISPLAY and WAYLAND_DISPLAY are empty or unreachable");
    }
    ~VideoSession() {
        // SDL counts the starts of a subsystem, so this gives back just the one made above, and
        // another session open at the same time keeps running.
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    bool started = false;
    bool ok = false;
};

// Owns the window. Declare it after the VideoSession, so that the window is destroyed while SDL's
// video is still up.
struct WindowHandle {
    SDL_Window* window = nullptr;
    ~WindowHandle() {
        if (window) SDL_DestroyWindow(window);
    }
};

// Window events: minimise and restore, focus, size, close.
void OnWindowEvent(Engine& engine, const SDL_WindowEvent& e, bool& minimised) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            engine.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Restored and maximised also come for windows that were not minimised; the flag keeps
            // those from ending a pause that minimising did not start.
            if (minimised) {
                minimised = false;
                engine.SetPaused(false);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Focus is passed on only while the game is not paused, so a focus change that arrives
            // during the pause of a minimised window does not reach it.
            if (!engine.Paused()) engine.SetFocus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!engine.Paused()) engine.SetFocus(true);
            break;
        // SDL sends this for a new size whatever its cause, while its RESIZED event leaves out
        // changes the program made itself.
        case SDL_WINDOWEVENT_SIZE_CHANGED: Screen::SetResolution(e.data1, e.data2, false); break;
        default: break;
    }
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

WindowFrontEnd::WindowFrontEnd(Engine& engine, WindowOptions options) : engine_(engine), options_(std::move(options)) {}

WindowFrontEnd::~WindowFrontEnd() = default;

// Starts SDL's video for the length of the call and stops it again.
bool WindowFrontEnd::DisplayAvailable() {
    VideoSession video;
    return video.ok && SDL_GetNumVideoDisplays() > 0;
}

int WindowFrontEnd::Run() {
    VideoSession video;
    if (!video.ok) {
        Log::Error(std::string("[Window] No display to open a window on (") + SDL_GetError() +
                   "); run with --headless instead");
        return 1;
    }
    WindowHandle handle;
    handle.window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                                     options_.height, SDL_WINDOW_RESIZABLE);
    if (!handle.window) {
        Log::Error(std::string("[Window] The window cannot be opened (") + SDL_GetError() + "); run with --headless instead");
        return 1;
    }
    std::unique_ptr<detail::WindowPresenter> presenter;
    try {
        presenter = detail::WindowPresenter::Create(handle.window, options_.present, options_.vsync);
    } catch (const Error& error) {
        Log::Error(std::string("[Window] ") + error.what());
        return 1;
    }
    // Matches "surface" and "surface-accelerated" alike. The run goes on after the warning.
    if (options_.vsync && options_.present.starts_with("surface"))
        Log::Warning("[Window] Vsync is for the renderer present paths; '" + options_.present +
                     "' shows each frame as soon as it is drawn");
    int width = options_.width, height = options_.height;
    // The window may not have been given the size asked for. Screen needs the real one before the
    // first step, since size events are not read until the loop runs.
    SDL_GetWindowSize(handle.window, &width, &height);
    Screen::SetResolution(width, height, false);
    // SDL sends text events only while text input is on.
    SDL_StartTextInput();

    FrameRenderer renderer(engine_);
    renderer.AttachWindow(handle.window);
    renderer.SetDeveloperPanels(options_.developerPanels);
    SdlAudioOutput audio(engine_);

    using Clock = std::chrono::steady_clock;
    // Paced at the window's rate, or the application's lower target frame rate (the game's cap).
    auto frameTime = [this] {
        // Worked out anew each frame, so a new target takes hold at once. With a frameRate of 60,
        // a target of 30 gives 33333 microseconds, while a target of 120, or of 0 for none, leaves
        // 16666. The floor of 1 keeps the division from meeting a zero.
        int rate = std::max(1, options_.frameRate);
        if (const int target = Application::targetFrameRate(); target > 0) rate = std::min(rate, target);
        return std::chrono::microseconds(1'000'000 / rate);
    };
    auto next = Clock::now();
    bool minimised = false;
    int frames = 0;
    bool captured = false;
    detail::FrameTimes times;
    // Start of the last frame presented. Empty before the first and after a minimise, so that time
    // in the background does not count as a frame's interval.
    std::optional<Clock::time_point> lastStart;
    while (!engine_.HasQuit() && (!options_.frames || frames < *options_.frames)) {
        const auto start = Clock::now();
        // A frame's interval is known only when the next one starts, which is why Add below passes
        // 0 for it.
        if (lastStart) times.SetLastInterval(std::chrono::duration<double, std::milli>(start - *lastStart).count());
        SDL_Event event;
        // While minimised this waits up to 100 ms for an event instead of spinning, and still
        // comes round to ask keepRunning. The flag is read again after each event, so a restore
        // switches back to polling at once.
        while (!engine_.HasQuit() && (minimised ? SDL_WaitEventTimeout(&event, 100) : SDL_PollEvent(&event))) {
            if (event.type == SDL_QUIT) {
                engine_.Quit();
                break;
            }
            if (event.type == SDL_WINDOWEVENT) {
                OnWindowEvent(engine_, event.window, minimised);
                continue;
            }
            // The developer overlay's key: object names over the world, on and off.
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == kObjectNamesKey && !event.key.repeat) {
                renderer.SetObjectNames(!renderer.ObjectNames());
                continue;
            }
            // The panels come before the game: an event they take is not queued as input too.
            if (options_.developerPanels && renderer.Panels().ProcessEvent(&event)) continue;
            // Read again for each event, since a resize earlier in the same queue changes the
            // height that positions are flipped by.
            SDL_GetWindowSize(handle.window, &width, &height);
            if (auto input = TranslateSdlEvent(event, width, height))
                if (InputSystem* system = InputSystem::CurrentOrNull()) system->Queue(std::move(*input));
        }
        if (options_.keepRunning && !options_.keepRunning()) engine_.Quit();
        if (engine_.HasQuit()) break;
        if (minimised) {
            // The schedule starts afresh after a restore, with no frames to make up.
            next = Clock::now();
            lastStart.reset();
            continue;
        }
        engine_.Step();
        ++frames;
        // Asked after the step, so the frame in which the game quits runs to its end but is not
        // presented.
        if (InputSystem* system = InputSystem::CurrentOrNull(); system && system->QuitRequested()) {
            engine_.Quit();
            break;
        }
        // Counted from the top of the turn, so it takes in the events as well as the step. Drawing
        // happens inside the step and is subtracted below: 9 ms with 4 ms of drawing is reported
        // as 5 and 4.
        const double stepMs = MillisecondsSince(start);
        const auto presentStart = Clock::now();
        auto* frame = static_cast<SDL_Surface*>(renderer.Surface());
        // Without a surface, or when Present fails, the frame is left out of the times and cannot
        // be the screenshot, but the loop goes on.
        if (frame && presenter->Present(frame)) {
            const double presentMs = MillisecondsSince(presentStart);
            const double drawingMs = renderer.LastDrawMilliseconds();
            times.Add({stepMs - drawingMs, drawingMs, presentMs, 0});
            lastStart = start;
            // The screenshot is what the window shows.
            if (options_.screenshot && options_.screenshotFrame && engine_.GetTime().FrameCount() == *options_.screenshotFrame)
                captured = presenter->SaveShown(*options_.screenshot);
        }
        audio.Update();
        // Counts on from the last due time and not from now, so a sleep that ends slightly late
        // does not push back the frames after it.
        next += frameTime();
        const auto now = Clock::now();
        if (next < now) next = now;  // a slow frame does not make the next ones rush
        std::this_thread::sleep_until(next);
    }
    // Comes before the screenshot, whose failure returns early, so the report is given either way.
    if (options_.reportFrameTimes) options_.reportFrameTimes(times.Report(presenter->Describe()));
    if (options_.screenshot && !options_.screenshotFrame) {
        if (!presenter->SaveShown(*options_.screenshot)) return 1;
    } else if (options_.screenshot && !captured) {
        Log::Error("[Window] Frame " + std::to_string(*options_.screenshotFrame) + " was not reached; no screenshot written");
        return 1;
    }
    return 0;
}

}  // namespace platform
