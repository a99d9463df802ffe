#pragma once
// Puts a worn item's skinned mesh (a jacket, trousers) on the character's
// skeleton: the item's bones are matched by name to the nodes under the
// character's root bone, depth first. The mesh's weights index into its bone
// list, so the list keeps its length: a bone the skeleton lacks is bound to
// the root bone (with a warning), never dropped, which would shift every bone
// after it onto the wrong node.

#include <cstddef>
#include <string>

namespace platform {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
} // namespace platform

namespace game {

struct BoneMerge {
    std::size_t found = 0;
    std::size_t total = 0;
};

// The first node named `name` at or under `root`, the node before its children
// and the children in order; null when there is none.
platform::Transform* FindBoneByName(platform::Transform& root, const std::string& name);

// Rebinds `target` to the bones of `source` by name, with `rootBone` as the
// target's root bone and the stand-in for missing bones. Logs the merge line.
BoneMerge MergeBonesByName(platform::SkinnedMeshRenderer& target, const platform::SkinnedMeshRenderer& source,
                           platform::Transform* rootBone);

// The skinned mesh of the copy (in it or under it) bound to the first skinned
// mesh at or above `equipNode`; `forceCopyBones` takes the source's bone list
// as it is. False when the copy has no skinned mesh or no source was found
// (the latter with a warning).
bool BindSkinnedMesh(platform::GameObject& copy, platform::Transform& equipNode, platform::Transform* rootBone,
                     bool forceCopyBones);

} // namespace game
