#include "ui/general/PlayerTriggerHandler.h"

#include <algorithm>

#include "ui/general/GeneralSettingsManager.h"
#include "ui/general/Player.h"
#include "ui/general/TriggerBase.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace game::general {

void PlayerTriggerHandler::Awake() {
    platform::GameObject& object = GetGameObject();
    object.SetLayer(kIgnoreRaycastLayer);
    auto* body = object.GetComponent<platform::Rigidbody>();
    if (!body) body = &object.AddComponent<platform::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    auto* sphere = object.GetComponent<platform::SphereCollider>();
    if (!sphere) sphere = &object.AddComponent<platform::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->radius = GeneralSettingsManager::Current().triggerUseDistance;
}

std::vector<TriggerBase*> PlayerTriggerHandler::TriggersInRange() {
    std::erase_if(triggersInRange_, [](const platform::WeakRef<TriggerBase>& t) { return t.Expired(); });
    std::vector<TriggerBase*> out;
    for (const auto& t : triggersInRange_) out.push_back(t.Get());
    return out;
}

void PlayerTriggerHandler::UpdateSelectedTrigger() {
    Player* owner = player.Get();
    if (!selector || !owner) return;
    const std::vector<TriggerBase*> inRange = TriggersInRange();
    selected_ = selector->SelectBest(*owner, inRange);
}

bool PlayerTriggerHandler::IsInRange(const TriggerBase* trigger) {
    const std::vector<TriggerBase*> inRange = TriggersInRange();
    return trigger && std::find(inRange.begin(), inRange.end(), trigger) != inRange.end();
}

TriggerBase* PlayerTriggerHandler::TriggerOf(platform::Collider& other) {
    return other.GetGameObject().GetComponentInChildren<TriggerBase>();
}

void PlayerTriggerHandler::OnTriggerEnter(platform::Collider& other) {
    if (TriggerBase* trigger = TriggerOf(other)) triggersInRange_.emplace_back(trigger);
}

void PlayerTriggerHandler::OnTriggerExit(platform::Collider& other) {
    TriggerBase* trigger = TriggerOf(other);
    auto it = std::find_if(triggersInRange_.begin(), triggersInRange_.end(),
                           [&](const platform::WeakRef<TriggerBase>& t) { return t.Get() == trigger; });
    if (trigger && it != triggersInRange_.end()) triggersInRange_.erase(it);
}

}  // namespace game::general
