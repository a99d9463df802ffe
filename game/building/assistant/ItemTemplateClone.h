#pragma once
// A copy of an item's object template. Shipped items load their template as a
// prefab asset; an object already in the world (a hand-made template) is
// copied as it is.

namespace platform {
class GameObject;
class Object;
}  // namespace platform

namespace game {

// An inactive copy at the root of the scene, none of whose behaviours has woken
// yet, so that the caller names, places or strips it first. Null when there is
// no template or it cannot be built.
platform::GameObject* CloneItemTemplate(const platform::Object* original);

}  // namespace game
