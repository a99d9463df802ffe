#include "platform/net/HttpModule.h"

#include <mutex>

#include "platform/runtime/ProgramModule.h"

namespace platform {

namespace {
constexpr const char* kWhat = "the HTTP module";
}

std::vector<std::string> HttpModule::CandidatePaths() { return ProgramModule::CandidatePaths(kFileName); }

const http_backend::Table* HttpModule::LoadFrom(const std::string& path, std::string& error) {
    return ProgramModule::OpenTable<http_backend::Table>(path, http_backend::kEntryName, http_backend::kVersion,
                                                         kWhat, error);
}

const http_backend::Table* HttpModule::Get(std::string& error) {
    static std::once_flag once;
    static const http_backend::Table* table = nullptr;
    static std::string loadError;
    std::call_once(once, [] {
        table = ProgramModule::FindTable<http_backend::Table>(kFileName, http_backend::kEntryName,
                                                              http_backend::kVersion, kWhat, loadError);
    });
    if (!table) error = loadError;
    return table;
}

} // namespace platform
