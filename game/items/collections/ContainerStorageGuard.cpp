/*
 * Answers whether a storage component on or under an object takes over its saved contents, and
 * builds the preference keys for that question.
 */
#include "game/items/collections/ContainerStorageGuard.h"

#include <algorithm>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "platform/engine/GameObject.h"

namespace game::ContainerStorageGuard {
namespace {

std::string Blanked(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

}  // namespace

bool Present(const platform::GameObject* object) {
    return object && const_cast<platform::GameObject*>(object)->GetComponentInChildren<IContainerStorage>(true);
}

// "Loot Box" gives "Collection_Loot_Box"; unlike CollectionSaveKey, upper case stays.
std::string CollectionKey(const std::string& collectionName) { return "Collection_" + Blanked(collectionName); }

std::string ContainerKey(const std::string& uniqueName) { return "Container_" + Blanked(uniqueName); }

bool OwnsLoad(const platform::GameObject* object, const std::string& storageKey) {
    // Both must hold: a storage that has saved nothing yet does not block the load.
    return Present(object) && PrefsStore::HasKey(storageKey);
}

}  // namespace game::ContainerStorageGuard
