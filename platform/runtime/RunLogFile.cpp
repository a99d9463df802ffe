/*
 * Renumbers earlier logs, opens the current one and registers it with Log until destruction.
 * Rotation happens while path_ is initialized, so path_ must stay declared before sink_, or the
 * file would be opened before the old one is moved away.
 */
#include "platform/runtime/RunLogFile.h"

#include <string>
#include <system_error>

namespace platform {

namespace {

std::filesystem::path Numbered(const std::filesystem::path& folder, std::string_view name, int index) {
    std::string file(name);
    if (index > 0) file += "." + std::to_string(index);
    return folder / (file + ".log");
}

std::filesystem::path RotatedPath(const std::filesystem::path& folder, std::string_view name, int kept) {
    RunLogFile::Rotate(folder, name, kept);
    return Numbered(folder, name, 0);
}

}  // namespace

void RunLogFile::Rotate(const std::filesystem::path& folder, std::string_view name, int kept) {
    std::error_code error;  // a file that cannot be moved is written on; the run goes on
    if (kept < 1) kept = 1;
    std::filesystem::remove(Numbered(folder, name, kept - 1), error);
    // Runs from the oldest down so that each target name has been vacated. With kept 3, .2 is
    // removed, then .1 becomes .2 and the unnumbered file becomes .1.
    for (int index = kept - 2; index >= 0; --index) {
        const auto from = Numbered(folder, name, index);
        if (std::filesystem::exists(from, error)) std::filesystem::rename(from, Numbered(folder, name, index + 1), error);
    }
}

RunLogFile::RunLogFile(const std::filesystem::path& folder, std::string_view name, int kept)
    : path_(RotatedPath(folder, name, kept)), sink_(path_.string(), LogLevel::Warning) {
    if (!sink_.IsOpen()) {
        Log::Warning("[Log] Could not open the log file '" + path_.string() + "'; this run keeps none");
        // sinkId_ stays 0, which tells the destructor there is nothing to unregister.
        return;
    }
    sinkId_ = Log::AddSink(&sink_, true);
}

RunLogFile::~RunLogFile() {
    // Log was given a pointer to sink_, so it is unregistered before that member is destroyed.
    if (sinkId_ != 0) Log::RemoveSink(sinkId_);
}

}  // namespace platform
