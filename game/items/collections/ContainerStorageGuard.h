#pragma once
// The rule between the item savers and a crafting station's ContainerStorage
// (an IContainerStorage):
// a saver whose object (or a child of it) holds a ContainerStorage never
// writes, and skips its load when the storage's own key is in the
// preferences store: the storage owns those contents.

#include <string>

namespace platform {
class GameObject;
}

namespace game::ContainerStorageGuard {

// A ContainerStorage on the object or under it; false for none.
bool Present(const platform::GameObject* object);
// "Collection_" + the name, blanks as "_" (case kept).
std::string CollectionKey(const std::string& collectionName);
// "Container_" + the unique name, blanks as "_".
std::string ContainerKey(const std::string& uniqueName);
// Present, and the key is stored.
bool OwnsLoad(const platform::GameObject* object, const std::string& storageKey);

}  // namespace game::ContainerStorageGuard
