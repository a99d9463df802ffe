/*
 * Turns relative asset paths into paths under root_ and reads the files there whole. PathOf makes
 * the one check that a path stays inside; Exists and ReadAllBytes go through it and ReadAllText
 * goes through ReadAllBytes, so a refused path ends as false or nullopt in each.
 */
#include "platform/assets/StreamingAssets.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/assets/AssetPath.h"
#include "platform/codec/Utf8.h"
#include "platform/runtime/Log.h"

namespace platform {

std::optional<std::filesystem::path> StreamingAssets::PathOf(std::string_view relative) const {
    auto normalized = NormalizeAssetPath(relative);
    if (!normalized) {
        Log::Warning("[StreamingAssets] Path '" + std::string(relative) + "' leaves the folder '" + root_.string() +
                     "'");
        return std::nullopt;
    }
    // An empty normalized path means the folder itself; appending it would leave a trailing
    // separator on root_.
    return normalized->empty() ? root_ : root_ / *normalized;
}

bool StreamingAssets::Exists(std::string_view relative) const {
    auto path = PathOf(relative);
    // With an error_code a failed lookup gives false instead of throwing.
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error);
}

std::optional<std::vector<std::byte>> StreamingAssets::ReadAllBytes(std::string_view relative) const {
    auto path = PathOf(relative);
    std::error_code error;
    // A directory counts as missing too.
    if (!path || !std::filesystem::is_regular_file(*path, error)) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        Log::Error("[StreamingAssets] Could not read '" + path->string() + "'");
        return std::nullopt;
    }
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) bytes[i] = static_cast<std::byte>(chars[i]);
    return bytes;
}

std::optional<std::string> StreamingAssets::ReadAllText(std::string_view relative) const {
    auto bytes = ReadAllBytes(relative);
    if (!bytes) return std::nullopt;
    return Utf8::Decode(*bytes);
}

} // namespace platform
