#pragma once
// The template a saved record is recreated from, at Tag + "\" + Name. The
// path comes from saved data, so it is checked before anything is looked up:
// a plain tag, then an optional "EnemyLoot\" folder, then a plain name; ".."
// parts, "/", a root, a drive or any other "\" are refused. Templates are
// found only through the template registries, never as files.
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Object;
}

namespace game {

class LocationObjectAccess;
struct SaveObject;

// The checked path, or none for a path that is refused.
std::optional<std::string> LocationTemplatePath(std::string_view tag, std::string_view name);

// The record's template, or null after logging why there is none.
platform::Object* FindLocationTemplate(const SaveObject& record, LocationObjectAccess& access);

} // namespace game
