#pragma once
// Comparison of dotted version texts ("0.1.421") component by component.

#include <optional>
#include <string_view>

namespace game {

class VersionComparer {
public:
    // True when `version` is older than or the same as `otherVersion`: equal
    // texts are the same; otherwise the first differing component decides, and
    // when all shared components are equal the one with fewer components is
    // older. A component that is not a 32-bit integer logs an error and gives
    // none (unknown).
    static std::optional<bool> IsOlderOrSame(std::string_view version, std::string_view otherVersion);
};

} // namespace game
