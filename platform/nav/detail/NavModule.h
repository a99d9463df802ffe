#pragma once
// Finds the navigation backend (see NavBackend.h): the one linked into the
// program if there is one, else the module, opened on first use where
// ProgramModule looks (beside the executable, then in ../lib/hollowfield/) and
// never closed.

#include <string>

#include "platform/nav/detail/NavBackend.h"

namespace platform {

class NavModule {
public:
    static constexpr const char* kFileName = "hollowfield-nav.so";

    // The table; null when the module cannot be loaded, with error naming the
    // paths tried. Thread-safe.
    static const nav_backend::Table* Get(std::string& error);

    // Opens the module at path (absolute); null with error naming the path.
    static const nav_backend::Table* LoadFrom(const std::string& path, std::string& error);

    // Called before main by a program that links the backend statically.
    static void Link(const nav_backend::Table* table);
};

}  // namespace platform
