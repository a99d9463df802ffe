#include "game/locations/utilities/ModelLootSwaper.h"

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

std::size_t ModelLootSwaper::Swap() {
    platform::Transform& under = root.Get() ? *root.Get() : GetTransform();
    // Taken before any move: the copies must not change the list walked.
    const std::vector<ModelLootSwaperAncord*> anchors =
        under.GetGameObject().GetComponentsInChildren<ModelLootSwaperAncord>(true);
    platform::Log::Info(kEnterLine, this);
    platform::Log::Info(std::to_string(anchors.size()), this);
    const platform::Prefab* model = modelTemplate.Get();
    if (!model) {
        platform::Log::Error("[ModelLootSwaper] " + GetGameObject().Name() + " has no model template", this);
        return 0;
    }
    std::size_t swapped = 0;
    for (ModelLootSwaperAncord* anchor : anchors) {
        platform::Transform& spot = anchor->GetTransform();
        platform::GameObject* copy = platform::Instantiate(*model, &under, false);
        if (!copy) continue;
        copy->GetTransform().SetLocalPosition(spot.LocalPosition());
        spot.SetParent(&copy->GetTransform(), true);
        ++swapped;
    }
    return swapped;
}

} // namespace game
