#pragma once
// The narrow table through which the program reaches the window front end.
//
// The front end (window, off-screen drawing, SDL input and sound) lives in a
// module of its own (hollowfield-render.so, built in this tree), because SDL
// and its image, font, display and sound libraries are many: a headless run
// that draws nothing never loads them. RenderModule opens the module on first
// use and asks its one exported function, kEntryName, for this table.
//
// The module's code uses the engine the program has already linked: the
// program exports its symbols to it (see render/CMakeLists.txt), so there is
// one engine, one type registry and one log in the process. The module is only
// ever built in the same tree, with the same compiler and flags, and kVersion
// is bumped whenever anything here changes.

#include <filesystem>

#include "platform/render/WindowOptions.h"

namespace platform {
class Engine;
}

namespace platform::render_backend {

inline constexpr int kVersion = 2;
inline constexpr const char* kEntryName = "hollowfield_render_backend";

struct Table {
    int version;
    // Runs the window over the engine (see WindowFrontEnd::Run).
    int (*runWindow)(Engine& engine, const WindowOptions& options);

    // An off-screen FrameRenderer drawing the engine's frames, and its
    // operations (see FrameRenderer). Throws as its constructor does.
    void* (*createRenderer)(Engine& engine);
    void (*destroyRenderer)(void* renderer);
    void (*setDrawEveryFrame)(void* renderer, bool value);
    void (*captureFrame)(void* renderer, int frame, const std::filesystem::path& file);
    bool (*captured)(const void* renderer);
    bool (*savePng)(const void* renderer, const std::filesystem::path& file);
};

using EntryFunction = const Table* (*)();

} // namespace platform::render_backend
