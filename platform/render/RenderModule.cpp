/*
 * Gets the front end's function table from ProgramModule, giving it the entry name and version to
 * ask for; Get keeps the outcome for the whole process, while LoadFrom asks anew on each call.
 */
#include "platform/render/RenderModule.h"

#include <mutex>

#include "platform/runtime/ProgramModule.h"

namespace platform {

namespace {
constexpr const char* kWhat = "the window module";
}

const render_backend::Table* RenderModule::LoadFrom(const std::string& path, std::string& error) {
    return ProgramModule::OpenTable<render_backend::Table>(path, render_backend::kEntryName,
                                                           render_backend::kVersion, kWhat, error);
}

// A failure is kept too: later calls return null with the first error and do not search again. On
// success error is left untouched.
const render_backend::Table* RenderModule::Get(std::string& error) {
    static std::once_flag once;
    static const render_backend::Table* table = nullptr;
    static std::string loadError;
    std::call_once(once, [] {
        table = ProgramModule::FindTable<render_backend::Table>(kFileName, render_backend::kEntryName,
                                                                render_backend::kVersion, kWhat, loadError);
    });
    if (!table) error = loadError;
    return table;
}

} // namespace platform
