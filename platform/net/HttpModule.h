#pragma once
// Finds and opens the HTTP transport module on first use (see HttpBackend.h).
//
// The module is looked for where ProgramModule looks (beside the executable,
// then in ../lib/hollowfield/) and never closed: worker threads may still be
// inside it at exit.

#include <string>
#include <vector>

#include "platform/net/HttpBackend.h"

namespace platform {

class HttpModule {
public:
    static constexpr const char* kFileName = "hollowfield-http.so";

    // The table, loading the module the first time; null when it cannot be
    // loaded, with error naming the paths tried. Thread-safe.
    static const http_backend::Table* Get(std::string& error);

    // Opens the module at path (absolute); null with error naming the path.
    static const http_backend::Table* LoadFrom(const std::string& path, std::string& error);

    // Where Get looks, in order.
    static std::vector<std::string> CandidatePaths();
};

} // namespace platform
