#pragma once
// File extensions and project paths of packaged resources by the kind of a type.

#include <string>
#include <string_view>

#include "platform/runtime/TypeInfo.h"

namespace framework::ResourcePathUtils {

// The folder the packaged resources live in, relative to the project root.
inline constexpr std::string_view kAssetRoot = "content/resources";
inline constexpr std::string_view kDataAssetExtension = ".asset.json";
inline constexpr std::string_view kPrefabExtension = ".prefab.json";
// A component's source: the header that declares the class and is named after it.
inline constexpr std::string_view kComponentSourceExtension = ".h";
inline constexpr std::string_view kTextExtension = ".txt";

// Tested in this order: a data asset, a scene object (its template, a prefab),
// a component (its source file), anything else a text.
std::string GetExtension(const platform::TypeInfo& type);
// kAssetRoot / the type's simple name, then its extension (no folder between).
std::string GetAssetPath(const platform::TypeInfo& type);

// Joins path parts with '/', the separator on every device the game ships to.
std::string JoinPath(std::string_view a, std::string_view b);

}  // namespace framework::ResourcePathUtils
