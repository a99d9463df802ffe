#pragma once
// Scene and prefab files: JSON documents that list objects, their components and
// the components' fields.
//
//   {"name": "Level", "objects": [node, ...]}
//   node: {"id", "name", "tag", "layer", "active",
//          "transform": {"position": {x,y,z}, "rotation": {x,y,z} (Euler) or {x,y,z,w},
//                        "scale": {x,y,z}},
//          or, for a UI object, "rect": {"anchorMin", "anchorMax", "pivot", "anchoredPosition",
//                                        "sizeDelta" (each {x,y}), "rotation", "scale"},
//          "components": [{"type": "Full.Type.Name", "enabled": true, "fields": {...}}],
//          "children": [node, ...]}
//      or {"prefab": "path/in/resources", "id", "overrides": [override, ...]}
//   override: {"path": "Child/Grandchild" (optional; the prefab's root when absent),
//              "name", "tag", "layer", "active", "transform", "rect", "components": [...]}
//
// Field values that refer to objects use ReferenceCodec.h's forms; ids are
// unique within one file (a prefab has ids of its own). Every problem is logged
// with the file and the object id: an unknown component type is skipped, an
// unknown or bad field leaves that field as it was, a prefab that contains itself
// is skipped. Objects nest at most kMaxObjectDepth levels, prefabs' objects
// included; a deeper file is refused whole.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/Object.h"

namespace platform {

class GameObject;
class Transform;

namespace detail {
struct SceneData;
}

namespace SceneFile {

// The deepest hierarchy a scene or prefab file may build (a root is level 1).
inline constexpr int kMaxObjectDepth = 128;

// Reads a scene file into scene (a staging scene: nothing wakes). False when the
// file cannot be read or parsed or is not a scene; the error names the file and
// the position, and the objects built so far are left to the caller to drop.
bool BuildFromFile(const std::filesystem::path& file, detail::SceneData& scene);
// The same over a parsed document; label names it in errors.
bool Build(const nlohmann::ordered_json& document, std::string_view label, detail::SceneData& scene);

// Builds one prefab document (a node, or {"objects": [node]}) as a new root of
// scene; null (and logged) when it has no object.
GameObject* BuildPrefab(const nlohmann::ordered_json& document, std::string_view label, detail::SceneData& scene);

// Parses text; a text that is not JSON (Json::Parse) logs "[Scene] Could not
// parse '{label}' at line L, column C: ..." (with " (field 'path')" before the
// colon when the failure is inside a value) and returns false.
bool Parse(std::string_view text, std::string_view label, nlohmann::ordered_json& out);

}  // namespace SceneFile
}  // namespace platform
