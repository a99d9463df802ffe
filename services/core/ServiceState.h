#pragma once
#include <cstdint>
#include <string_view>

namespace services {

// Where a service stands in its initialisation. The values are fixed: content
// and analytics record them as numbers.
enum class ServiceState : std::int32_t {
    Null = 0,            // not initialised yet, or reset for a new start
    Initialization = 1,  // initialisation under way
    Success = 2,         // ready for use
    Failed = 3,          // initialisation failed; may be tried again
};

constexpr std::string_view ToString(ServiceState state) {
    switch (state) {
    case ServiceState::Null: return "Null";
    case ServiceState::Initialization: return "Initialization";
    case ServiceState::Success: return "Success";
    case ServiceState::Failed: return "Failed";
    }
    return "Unknown";
}

} // namespace services
