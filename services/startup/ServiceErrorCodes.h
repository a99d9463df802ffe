#pragma once
#include <cstdint>
#include <string_view>

namespace services {

// Error codes shared by the services' results.
struct ServiceErrorCodes {
    static constexpr std::int64_t NotImplemented = 999999999;
    static constexpr std::int64_t InitializationFlowError = 999999998;
    // Eight digits, as content and callers already use it.
    static constexpr std::int64_t NotAuthenticated = 99999997;

    // The code's text, or the empty text for any other code.
    static constexpr std::string_view GetText(std::int64_t code) {
        if (code == NotImplemented) return "Not implemented";
        if (code == InitializationFlowError) return "Has error in initialization flow";
        if (code == NotAuthenticated) return "Not authenticated";
        return "";
    }
};

} // namespace services
