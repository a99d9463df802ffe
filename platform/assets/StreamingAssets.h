#pragma once
// Files shipped as they are in content/streaming/, read as plain files (the
// phone's streaming assets). Paths are relative to that folder with "/" or "\\"
// separators; one that would leave it gives nullopt and a warning naming it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class StreamingAssets {
public:
    explicit StreamingAssets(std::filesystem::path root) : root_(std::move(root)) {}

    // content/streaming, whether or not it exists.
    const std::filesystem::path& Root() const { return root_; }

    // The full path of a file under the folder (it need not exist).
    std::optional<std::filesystem::path> PathOf(std::string_view relative) const;
    bool Exists(std::string_view relative) const;
    // nullopt, silently, when the file is missing.
    std::optional<std::vector<std::byte>> ReadAllBytes(std::string_view relative) const;
    // UTF-8 with any byte-order mark removed.
    std::optional<std::string> ReadAllText(std::string_view relative) const;

private:
    std::filesystem::path root_;
};

} // namespace platform
