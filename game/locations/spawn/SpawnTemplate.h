#pragma once
// Finding and copying a spawn list's template: the packaged resource at the
// path (folder + "\" + name), else the scene's enemy template of that name.
// A copy with a loot container in it gets a dynamic container named
// "BoxDyn" + the location's next box number, as every spawned object does.

#include <string>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class GameObject;
class Object;
class Transform;
} // namespace platform

namespace game {

// Null when there is none; logs nothing.
platform::Object* FindSpawnTemplate(const std::string& folder, const std::string& name);
// Null when `original` is neither a prefab nor a scene object.
platform::GameObject* InstantiateSpawnTemplate(platform::Object& original, const platform::Vector3& position,
                                               const platform::Quaternion& rotation, platform::Transform* parent);
// Gives the container in `spawned`, if any, its dynamic name.
void NameSpawnedContainer(platform::GameObject& spawned);

} // namespace game
