#pragma once
// Removal of a UI object's children: Clear destroys, at once, every
// descendant that is active in the hierarchy (the object itself excluded)
// and returns the object. Inactive children stay, with what hangs below them.

namespace platform {
class GameObject;
}

namespace game::utility {

struct HierarchyExtensions {
    static platform::GameObject& Clear(platform::GameObject& parent);
};

}  // namespace game::utility
