#pragma once
// The two failures of the string-keyed messenger, and whether a broadcast
// insists on somebody listening.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace game {

enum class MessengerMode : std::int32_t {
    DONT_REQUIRE_LISTENER = 0,
    REQUIRE_LISTENER = 1,
};

// Raised by the checks of adding and removing a listener.
class ListenerException : public std::runtime_error {
public:
    explicit ListenerException(const std::string& message) : std::runtime_error(message) {}
};

// Raised by the checks of broadcasting.
class BroadcastException : public std::runtime_error {
public:
    explicit BroadcastException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace game
