#pragma once
// The log file of one run, kept in the data folder so that a player's warnings
// and errors survive a build whose console is switched off: <folder>/<name>.log
// for this run, the runs before it as <name>.1.log (the last) to
// <name>.<kept - 1>.log; older ones are deleted when a run starts. It receives
// warnings and errors (and exceptions) for its lifetime, also while the log is
// disabled. A file that cannot be opened leaves the run without one; the
// console is told once.

#include <filesystem>
#include <string_view>

#include "platform/runtime/Log.h"

namespace platform {

class RunLogFile {
public:
    static constexpr int kDefaultKept = 5;

    RunLogFile(const std::filesystem::path& folder, std::string_view name, int kept = kDefaultKept);
    ~RunLogFile();
    RunLogFile(const RunLogFile&) = delete;
    RunLogFile& operator=(const RunLogFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    bool IsOpen() const { return sink_.IsOpen(); }

    // Moves <name>.log to <name>.1.log and so on, deleting what is beyond `kept` files in all.
    static void Rotate(const std::filesystem::path& folder, std::string_view name, int kept);

private:
    std::filesystem::path path_;
    FileLogSink sink_;
    int sinkId_ = 0;
};

}  // namespace platform
