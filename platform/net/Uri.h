#pragma once
#include <string>
#include <string_view>

namespace platform {

struct Uri {
    // Percent-encodes every byte except A-Z a-z 0-9 - _ . ~ (a space becomes
    // %20), with upper-case hex digits, for a query value or a path segment.
    static std::string EscapeDataString(std::string_view text);
};

// The parts of an absolute http(s) address.
struct HttpAddress {
    std::string scheme;  // "http" or "https", lower case
    std::string host;
    int port = 0;        // the scheme's default when the address names none
    std::string path;    // from the first '/' on, query included; "/" when absent

    std::string HostAndPort() const { return host + ":" + std::to_string(port); }
};

// False for anything but an absolute http or https address with a host.
bool ParseHttpAddress(std::string_view url, HttpAddress& out);

} // namespace platform
