#pragma once
// A caught failure as the game reports it to the exception log: a message and
// optional key and value pairs for the crash reporter.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Log.h"

namespace services {

class LoggedException : public std::runtime_error {
public:
    using Data = std::vector<std::pair<std::string, std::string>>;
    explicit LoggedException(const std::string& message, Data data = {})
        : std::runtime_error(message), data_(std::move(data)) {}
    const Data& GetData() const { return data_; }

    // Passes a new report of message to the exception log.
    static void Report(const std::string& message) { platform::Log::Exception(LoggedException(message)); }

private:
    Data data_;
};

} // namespace services
