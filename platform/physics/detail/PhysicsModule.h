#pragma once
// Finds the physics simulation (see PhysicsBackend.h): the one linked into the
// program if there is one, else the module, opened on first use where
// ProgramModule looks (beside the executable, then in ../lib/hollowfield/) and
// never closed.

#include <string>

#include "platform/physics/detail/PhysicsBackend.h"

namespace platform {

class PhysicsModule {
public:
    static constexpr const char* kFileName = "hollowfield-physics.so";

    // The table; null when the module cannot be loaded, with error naming the
    // paths tried. Thread-safe.
    static const physics_backend::Table* Get(std::string& error);

    // Opens the module at path (absolute); null with error naming the path.
    static const physics_backend::Table* LoadFrom(const std::string& path, std::string& error);

    // Called before main by a program that links the simulation statically.
    static void Link(const physics_backend::Table* table);
};

}  // namespace platform
