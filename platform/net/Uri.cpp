#include "platform/net/Uri.h"

#include <algorithm>
#include <charconv>

namespace platform {

std::string Uri::EscapeDataString(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_' || c == '.' || c == '~';
        if (keep) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

bool ParseHttpAddress(std::string_view url, HttpAddress& out) {
    auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    std::string scheme(url.substr(0, schemeEnd));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    if (scheme != "http" && scheme != "https") return false;
    std::string_view rest = url.substr(schemeEnd + 3);
    auto pathStart = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, pathStart);
    std::string_view path = pathStart == std::string_view::npos ? std::string_view("/") : rest.substr(pathStart);
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;

    int port = scheme == "https" ? 443 : 80;
    std::string_view host = authority;
    auto colon = authority.rfind(':');
    if (colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        std::string_view digits = authority.substr(colon + 1);
        int value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || value <= 0 || value > 65535)
            return false;
        port = value;
    }
    if (host.empty()) return false;
    out.scheme = std::move(scheme);
    out.host = std::string(host);
    out.port = port;
    out.path = path.empty() || path.front() != '/' ? "/" + std::string(path) : std::string(path);
    if (auto hash = out.path.find('#'); hash != std::string::npos) out.path.erase(hash);
    return true;
}

} // namespace platform
