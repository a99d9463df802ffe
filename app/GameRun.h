#pragma once
// One run of the game as the command line asks for it: an engine on the
// content pack and the data folder, the start scene (then --scene), the
// input script of --play, and the frames: in a window, or headless on the
// engine's manual clock (with --screenshot drawn off-screen). The run ends with
// a quit, a save point after which the preferences are committed.

#include <filesystem>
#include <functional>

#include "app/AppOptions.h"

namespace hollowfield {

// Returns the exit code: 0, or 1 when the start failed, a script failed (its
// error names the line), the screenshot could not be written or the save did
// not commit.
// `afterFrame` runs after every headless frame, while the game still stands
// (tests watch a scripted run through it).
int RunGame(const AppOptions& options, const std::filesystem::path& dataFolder,
            const std::function<void()>& afterFrame = {});

// Asks the running game to quit after its frame (safe from a signal handler).
void RequestGameQuit();

}  // namespace hollowfield
