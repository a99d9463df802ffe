#pragma once
// Asset paths as game code writes them: relative to a root folder, "/" or "\\"
// between segments, no extension. Normalising gives the "/" form with empty and
// "." segments dropped, or nullopt for a path that could leave the root: one
// with a ".." segment, an absolute path, a drive letter or a NUL character.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<std::string> NormalizeAssetPath(std::string_view path);

} // namespace platform
