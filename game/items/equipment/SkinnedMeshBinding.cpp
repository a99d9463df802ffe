#include "game/items/equipment/SkinnedMeshBinding.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

platform::Transform* FindBoneByName(platform::Transform& root, const std::string& name) {
    if (root.GetGameObject().Name() == name) return &root;
    for (int i = 0; i < root.ChildCount(); ++i)
        if (platform::Transform* child = root.GetChild(i))
            if (platform::Transform* found = FindBoneByName(*child, name)) return found;
    return nullptr;
}

BoneMerge MergeBonesByName(platform::SkinnedMeshRenderer& target, const platform::SkinnedMeshRenderer& source,
                           platform::Transform* rootBone) {
    BoneMerge merge;
    merge.total = target.bones.size();
    target.rootBone = rootBone;
    platform::Transform* skeleton = source.rootBone.Get();
    for (auto& bone : target.bones) {
        const std::string name = bone ? bone->GetGameObject().Name() : std::string();
        platform::Transform* match = skeleton && !name.empty() ? FindBoneByName(*skeleton, name) : nullptr;
        if (match) {
            ++merge.found;
            bone = match;
            continue;
        }
        platform::Log::Warning("Bone " + (name.empty() ? std::string("(none)") : name) + " of " +
                                   target.GetGameObject().Name() + " is missing from " +
                                   source.GetGameObject().Name() + "; bound to the root bone",
                               &target);
        bone = rootBone;
    }
    platform::Log::Info("Merged " + std::to_string(merge.found) + "/" + std::to_string(merge.total) + " bones from " +
                            target.GetGameObject().Name() + " to " + source.GetGameObject().Name() + " (source has " +
                            std::to_string(source.bones.size()) + " bones)",
                        &target);
    return merge;
}

bool BindSkinnedMesh(platform::GameObject& copy, platform::Transform& equipNode, platform::Transform* rootBone,
                     bool forceCopyBones) {
    auto* target = copy.GetComponentInChildren<platform::SkinnedMeshRenderer>(true);
    if (!target) return false;
    const platform::SkinnedMeshRenderer* source = nullptr;
    for (platform::Transform* node = &equipNode; node && !source; node = node->Parent())
        source = node->GetGameObject().GetComponent<platform::SkinnedMeshRenderer>();
    if (!source) {
        platform::Log::Warning(
            "Tried to equip skinned Item to player, but no skinned mesh renderer found in equip position's parent.",
            &copy);
        return false;
    }
    if (forceCopyBones) {
        target->rootBone = rootBone;
        target->bones = source->bones;
        platform::Log::Info("Force copied " + std::to_string(target->bones.size()) + " bones to new skinned mesh",
                            &copy);
        return true;
    }
    MergeBonesByName(*target, *source, rootBone);
    return true;
}

} // namespace game
