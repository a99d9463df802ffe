/*
 * Hands out the backend's function table. A table set through Link wins; otherwise Get looks for
 * the module once and keeps the outcome for the rest of the run.
 */
#include "platform/nav/detail/NavModule.h"

#include <mutex>

#include "platform/runtime/ProgramModule.h"

namespace platform {

namespace {
constexpr const char* kWhat = "the navigation module";

// Constant-initialised, so that a static initialiser in another file may set it.
const nav_backend::Table* linkedTable = nullptr;
}  // namespace

void NavModule::Link(const nav_backend::Table* table) {
    linkedTable = table;
}

const nav_backend::Table* NavModule::LoadFrom(const std::string& path, std::string& error) {
    return ProgramModule::OpenTable<nav_backend::Table>(path, nav_backend::kEntryName,
                                                            nav_backend::kVersion, kWhat, error);
}

const nav_backend::Table* NavModule::Get(std::string& error) {
    if (linkedTable) return linkedTable;
    static std::once_flag once;
    static const nav_backend::Table* table = nullptr;
    static std::string loadError;
    // A failed load is kept as well: later calls do not try again but return null with the same
    // loadError. call_once makes other threads wait until table and loadError are set.
    std::call_once(once, [] {
        table = ProgramModule::FindTable<nav_backend::Table>(kFileName, nav_backend::kEntryName,
                                                                 nav_backend::kVersion, kWhat, loadError);
    });
    if (!table) error = loadError;
    return table;
}

}  // namespace platform
