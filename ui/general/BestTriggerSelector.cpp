#include "ui/general/BestTriggerSelector.h"

#include <cmath>

#include "ui/general/GeneralSettingsManager.h"
#include "ui/general/Player.h"
#include "ui/general/TriggerBase.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace game::general {

float RangeBestTriggerSelector::Score(const Player& player, const TriggerBase& trigger, float range) const {
    const platform::Vector3 from = player.GetGameObject().GetTransform().Position();
    const platform::Vector3 to = trigger.GetGameObject().GetTransform().Position();
    const float d = platform::Vector3::Distance(from, to);
    const platform::Vector3 u = d > 0 ? (to - from) / d : platform::Vector3{};
    const float facing =
        platform::Mathf::Clamp01(platform::Vector3::Dot(u, player.GetGameObject().GetTransform().Forward()));
    return std::fabs(facing * forwardWeight * (range - d));
}

TriggerBase* RangeBestTriggerSelector::SelectBest(const Player& player,
                                                  std::span<TriggerBase* const> triggersInRange) const {
    const float range = GeneralSettingsManager::Current().triggerUseDistance;
    TriggerBase* best = nullptr;
    float bestScore = -999.0f;
    for (TriggerBase* trigger : triggersInRange) {
        if (!trigger || !trigger->Enabled() || !trigger->GetGameObject().ActiveSelf()) continue;
        const float score = Score(player, *trigger, range);
        if (score > bestScore) {
            best = trigger;
            bestScore = score;
        }
    }
    return best;
}

TriggerBase* RaycastBestTriggerSelector::SelectBest(const Player&, std::span<TriggerBase* const>) const {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return nullptr;
    const platform::Transform& eye = camera->GetGameObject().GetTransform();
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(eye.Position(), eye.Forward(), &hit, maxDistance, layerMask)) return nullptr;
    if (!hit.collider) return nullptr;
    TriggerBase* trigger = hit.collider->GetGameObject().GetComponent<TriggerBase>();
    return trigger && trigger->Enabled() ? trigger : nullptr;
}

}  // namespace game::general
