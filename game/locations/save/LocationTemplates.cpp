/*
 * Finds the template for a saved record in two stages. The record's tag and name are first checked
 * and joined into a path; a refused pair is logged and ends the search with null. An accepted path
 * then goes to the sources that suit the record's type, loot and chests having their own, and
 * whatever these do not find is looked up in the registry by its full path.
 */
#include "game/locations/save/LocationTemplates.h"

#include <stdexcept>

#include "game/core/EnemyTemplateRegistry.h"
#include "game/locations/save/LocationObjectAccess.h"
#include "game/locations/save/SaveObject.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

constexpr std::string_view kLootFolder = "EnemyLoot\\";
constexpr std::string_view kLootPrefix = "Resource\\EnemyLoot\\";
constexpr std::string_view kHeroLoot = "Resource\\EnemyLoot\\Hero_v2";

bool IsPlainPart(std::string_view part) {
    // ".." is refused anywhere in a part, so even "a..b" does not pass.
    if (part.empty() || part == "." || part.find("..") != std::string_view::npos) return false;
    for (const char c : part)
        if (c == '\\' || c == '/' || c == ':' || c == '\0') return false;
    return true;
}

platform::Object* Packaged(const std::string& path) {
    return platform::Resources::Load<platform::Prefab>(path);
}

// The registry's answer: its packaged template, else its template by name (a
// miss is logged there).
platform::Object* FromRegistry(const std::string& path) {
    if (EnemyTemplateRegistry* registry = EnemyTemplateRegistry::Instance()) return registry->Load(path);
    return Packaged(path);
}

} // namespace

std::optional<std::string> LocationTemplatePath(std::string_view tag, std::string_view name) {
    if (!IsPlainPart(tag)) return std::nullopt;
    std::string_view rest = name;
    // Only one leading folder is taken off, and only for the check: "EnemyLoot\Wolf" passes and
    // keeps its folder in the path, while "EnemyLoot\" alone leaves an empty rest and is refused.
    if (rest.starts_with(kLootFolder)) rest.remove_prefix(kLootFolder.size());
    if (!IsPlainPart(rest)) return std::nullopt;
    return std::string(tag) + "\\" + std::string(name);
}

platform::Object* FindLocationTemplate(const SaveObject& record, LocationObjectAccess& access) {
    const std::optional<std::string> path = LocationTemplatePath(record.Tag, record.Name);
    if (!path) {
        platform::Log::Error("[LocationSaveManager] Refused the template path of a saved object: tag \"" +
                             record.Tag + "\", name \"" + record.Name + "\"");
        return nullptr;
    }
    platform::Object* found = nullptr;
    // This one path skips the special sources, even for a record of type Loot.
    if (*path != kHeroLoot) {
        if (record.Type == SaveObjectType::Loot && path->starts_with(kLootPrefix)) {
            // "Resource\EnemyLoot\Wolf" gives "Wolf": the packaged "Enemy\Wolf" comes first, then
            // the registry's template of that name. Either is used only if it is an NPC template.
            const std::string enemyName = path->substr(kLootPrefix.size());
            platform::Object* enemy = Packaged("Enemy\\" + enemyName);
            if (!enemy)
                if (EnemyTemplateRegistry* registry = EnemyTemplateRegistry::Instance())
                    enemy = registry->FindTemplate(enemyName);
            if (enemy && access.IsNpcTemplate(*enemy)) found = enemy;
            // A loot pile the location's spawner laid comes from the location's loot templates.
            if (!found) found = access.ChestTemplate(enemyName);
        } else if (record.Type == SaveObjectType::Chest) {
            found = access.ChestTemplate(record.Name);
        }
    }
    if (!found) found = FromRegistry(*path);
    if (!found)
        platform::Log::Exception(
            platform::KeyNotFoundError("Resource " + record.Tag + "\\" + record.Name + " not exitst"));
    return found;
}

} // namespace game
