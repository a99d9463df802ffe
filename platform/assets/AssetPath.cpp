/*
 * Turns backslashes into slashes first, so the checks for a root, a drive letter and ".." deal
 * with one separator only, then rebuilds the path from its segments.
 */
#include "platform/assets/AssetPath.h"

namespace platform {

std::optional<std::string> NormalizeAssetPath(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return std::nullopt;
    std::string unified(path);
    for (char& c : unified)
        if (c == '\\') c = '/';
    if (!unified.empty() && unified.front() == '/') return std::nullopt;
    // "C:/..." or "C:..." names a drive, which is absolute enough to refuse.
    if (unified.size() >= 2 && unified[1] == ':' &&
        ((unified[0] >= 'A' && unified[0] <= 'Z') || (unified[0] >= 'a' && unified[0] <= 'z')))
        return std::nullopt;
    std::string normalized;
    std::size_t start = 0;
    // The "<=" admits a last, empty segment, which is dropped like the others: "a//./b/" gives
    // "a/b". An empty path gives an empty string, a valid result that names the root and differs
    // from nullopt.
    while (start <= unified.size()) {
        std::size_t end = unified.find('/', start);
        if (end == std::string::npos) end = unified.size();
        std::string_view segment(unified.data() + start, end - start);
        if (segment == "..") return std::nullopt;
        if (!segment.empty() && segment != ".") {
            if (!normalized.empty()) normalized += '/';
            normalized += segment;
        }
        start = end + 1;
    }
    return normalized;
}

} // namespace platform
