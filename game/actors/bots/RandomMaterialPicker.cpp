/*
 * Draws again at every enable and shares the one drawn material among all the renderers it
 * reaches; an empty list changes nothing, not even the last pick.
 */
#include "game/actors/bots/RandomMaterialPicker.h"

#include "platform/engine/GameObject.h"
#include "platform/runtime/Random.h"

namespace game {

void RandomMaterialPicker::OnEnable() {
    if (materials.empty()) return;
    // The list's size is the bound, so the index relies on Range leaving it out: three materials
    // give 0, 1 or 2.
    picked_ = materials[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(materials.size())))];
    if (platform::Transform* under = root.Get()) {
        for (platform::SkinnedMeshRenderer* renderer :
             under->GetGameObject().GetComponentsInChildren<platform::SkinnedMeshRenderer>(true))
            renderer->SetSharedMaterial(picked_);
    } else if (platform::Renderer* renderer = singleRenderer.Get()) {
        renderer->SetSharedMaterial(picked_);
    }
}

} // namespace game
