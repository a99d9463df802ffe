#pragma once
// The command line of the hollowfield executable, parsed into one struct so that
// the composition root can hand it to the engine without knowing about CLI11.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"

namespace hollowfield {

struct AppOptions {
    // No window: the frames are stepped as fast as they go, on the manual clock.
    bool headless = false;
    // Frames to run before quitting; none means until quit (one frame when headless).
    std::optional<int> frames;
    // Where saves go; none means the user's data folder.
    std::optional<std::filesystem::path> dataDir;
    // Where the content pack is; none means search beside the executable, then
    // the source tree.
    std::optional<std::filesystem::path> contentDir;
    // A scene to load once the start scene (the first of the build list) has
    // booted the game; none means the start scene alone.
    std::optional<std::string> scene;
    // An input script played from the first frame; headless without --frames,
    // the run lasts until the script ends.
    std::optional<std::filesystem::path> play;
    // A PNG of the frame screenshotFrame (frames count from 1), or of the last
    // frame; drawn off-screen when headless.
    std::optional<std::filesystem::path> screenshot;
    std::optional<int> screenshotFrame;
    // A service settings file (a profile in the content folder, e.g.
    // settings/services.composite.json, or an absolute path) instead of the boot
    // scene's.
    std::optional<std::string> serviceSettings;
    // The developer tools in the scenes (cheats that add currencies, crash
    // tests); without it no cheat is reachable.
    bool developer = false;
    // The lowest level the console shows.
    platform::LogLevel logLevel = platform::LogLevel::Info;
    // Whether --log-level was given (the console then stays on in release builds).
    bool logLevelGiven = false;
    // The UTC time a headless run's clock starts from; none means the wall
    // clock at the start. A fixed start makes a scripted run draw the same
    // dated events (story sites, daily rewards) on any day.
    std::optional<platform::DateTime> startTime;
    // Records the first-game tutorial bunker as done, so that a fresh data
    // folder starts at the home (tests and CI runs); a player's run keeps it.
    bool passTutorial = false;
    // How the window shows a drawn frame: surface, surface-accelerated,
    // renderer or renderer:<driver> (see platform/render/WindowOptions.h);
    // none means the window's default.
    std::optional<std::string> present;
    // Waits for the display's refresh (the renderer paths).
    bool vsync = false;
    // Logs the window's frame times (simulation, drawing, present) at the end.
    bool frameTimes = false;
};

// Fills `options` from the command line. Returns the exit code when the program
// should stop at once: after --help or --version (0), or a bad option (CLI11's
// message on stderr, non-zero).
std::optional<int> ParseAppOptions(int argc, const char* const* argv, AppOptions& options);

}  // namespace hollowfield
