/*
 * Resolves the simulation's table: one handed over through Link wins, and otherwise Get searches
 * for the module and keeps the result for later calls. Link writes a plain pointer, so it must
 * finish before other threads call Get.
 */
#include "platform/physics/detail/PhysicsModule.h"

#include <mutex>

#include "platform/runtime/ProgramModule.h"

namespace platform {

namespace {
constexpr const char* kWhat = "the physics module";

// Constant-initialised, so that a static initialiser in another file may set it.
const physics_backend::Table* linkedTable = nullptr;
}  // namespace

void PhysicsModule::Link(const physics_backend::Table* table) {
    linkedTable = table;
}

const physics_backend::Table* PhysicsModule::LoadFrom(const std::string& path, std::string& error) {
    return ProgramModule::OpenTable<physics_backend::Table>(path, physics_backend::kEntryName,
                                                            physics_backend::kVersion, kWhat, error);
}

const physics_backend::Table* PhysicsModule::Get(std::string& error) {
    if (linkedTable) return linkedTable;
    static std::once_flag once;
    static const physics_backend::Table* table = nullptr;
    static std::string loadError;
    // Threads that arrive together wait here for one search. A null result is kept as well, so
    // later calls return the same loadError without searching again.
    std::call_once(once, [] {
        table = ProgramModule::FindTable<physics_backend::Table>(kFileName, physics_backend::kEntryName,
                                                                 physics_backend::kVersion, kWhat, loadError);
    });
    if (!table) error = loadError;
    return table;
}

}  // namespace platform
