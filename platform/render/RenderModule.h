#pragma once
// Finds and opens the window front end's module on first use (see
// RenderBackend.h), where ProgramModule looks: beside the executable, then in
// ../lib/hollowfield/. The module is never closed.

#include <string>

#include "platform/render/RenderBackend.h"

namespace platform {

class RenderModule {
public:
    static constexpr const char* kFileName = "hollowfield-render.so";

    // The table, loading the module the first time; null when it cannot be
    // loaded, with error naming the paths tried. Thread-safe.
    static const render_backend::Table* Get(std::string& error);

    // Opens the module at path (absolute); null with error naming the path.
    static const render_backend::Table* LoadFrom(const std::string& path, std::string& error);
};

} // namespace platform
