/*
 * Tracks the triggers near a player, keeps the best one selected and uses it when its keys go
 * down. Physics enter and exit events maintain the weak list of triggers in range, and the
 * selector picks from that list on a repeating timer and whenever Update finds nothing selected.
 * The 3D and 2D handlers differ only in the body and collider they set up; both feed AreaEnter and
 * AreaExit. The record of a taken key press lives in the engine state, so all handlers share it.
 */
#include "ui/general/PlayerTriggerHandler.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SphereCollider.h"
#include "platform/engine/Time.h"
#include "ui/general/EngineState.h"
#include "ui/general/GeneralSettingsManager.h"
#include "ui/general/ITriggerInputHandler.h"
#include "ui/general/Player.h"
#include "ui/general/TriggerBase.h"
#include "ui/general/utility/ComponentExtensionMethods.h"

namespace game::general {

void PlayerTriggerHandlerBase::Awake() {
    GetGameObject().SetLayer(kIgnoreRaycastLayer);
    // While a trigger is selected, this timer is what lets a better one replace it, since Update
    // only reselects when there is none.
    InvokeRepeating(&PlayerTriggerHandlerBase::UpdateSelectedTrigger, 0.0f, kRefreshSeconds);
}

void PlayerTriggerHandlerBase::SetSelectedTrigger(TriggerBase* trigger) {
    TriggerBase* old = selected_.Get();
    selected_ = trigger;
    // The refresh often picks the same trigger again; listeners hear only real changes.
    if (old != trigger) selectedChanged_.Invoke(old, trigger);
}

// Drops expired entries, then returns a copy, so a caller can walk the result while enter and exit
// events alter the list.
std::vector<TriggerBase*> PlayerTriggerHandlerBase::TriggersInRange() {
    std::erase_if(triggersInRange_, [](const platform::WeakRef<TriggerBase>& t) { return t.Expired(); });
    std::vector<TriggerBase*> out;
    for (const auto& t : triggersInRange_) out.push_back(t.Get());
    return out;
}

void PlayerTriggerHandlerBase::UpdateSelectedTrigger() {
    Player* owner = player.Get();
    if (!selector || !owner) return;
    const std::vector<TriggerBase*> inRange = TriggersInRange();
    SetSelectedTrigger(selector->SelectBest(*owner, inRange));
}

bool PlayerTriggerHandlerBase::IsInRange(const TriggerBase* trigger) {
    const std::vector<TriggerBase*> inRange = TriggersInRange();
    return trigger && std::find(inRange.begin(), inRange.end(), trigger) != inRange.end();
}

namespace {

struct TakenPress {
    // No frame has this number, so a new record counts as not taken.
    int frame = -1;
};

}  // namespace

// Stores the frame number instead of a flag, so nothing has to reset it: a press taken in frame
// 120 reads as taken in 120 and as free in 121.
void PlayerTriggerHandlerBase::TakeKeyPress() { EngineState<TakenPress>().frame = platform::Time::frameCount(); }

bool PlayerTriggerHandlerBase::KeyPressTaken() {
    const TakenPress* taken = FindEngineState<TakenPress>();
    return taken && taken->frame == platform::Time::frameCount();
}

void PlayerTriggerHandlerBase::Update() {
    TriggerBase* selected = selected_.Get();
    if (!selected) {
        UpdateSelectedTrigger();
        return;
    }
    ITriggerInputHandler* input = selected->GetComponent<ITriggerInputHandler>();
    // A switched-off handler (a placed object in building mode) takes no keys.
    if (auto* behaviour = dynamic_cast<platform::Behaviour*>(input); behaviour && !behaviour->IsActiveAndEnabled())
        return;
    if (!input || !input->AreKeysDown()) return;
    // A trigger that already changed in this frame, or a press that was taken elsewhere, must not
    // lead to a second use from the same key press.
    if (selected->LastChangeFrame() == platform::Time::frameCount() || KeyPressTaken()) return;
    input->Use();
    // Cleared before reselecting, so that listeners hear of a change even when the same trigger
    // wins again.
    SetSelectedTrigger(nullptr);
    UpdateSelectedTrigger();
}

void PlayerTriggerHandlerBase::AreaEnter(platform::GameObject& other) {
    TriggerBase* trigger = other.GetComponentInChildren<TriggerBase>();
    // Triggers with their own range handler decide nearness themselves and stay out of this list;
    // AreaExit skips them in the same way.
    if (!trigger || trigger->RangeHandler()) return;
    triggersInRange_.emplace_back(trigger);
    trigger->OnPlayerEnterRange(player.Get());
}

void PlayerTriggerHandlerBase::AreaExit(platform::GameObject& other) {
    TriggerBase* trigger = other.GetComponentInChildren<TriggerBase>();
    if (!trigger || trigger->RangeHandler()) return;
    // The trigger is told while it is still listed, so IsInRange answers true during this call.
    trigger->OnPlayerExitRange(player.Get());
    auto it = std::find_if(triggersInRange_.begin(), triggersInRange_.end(),
                           [&](const platform::WeakRef<TriggerBase>& t) { return t.Get() == trigger; });
    // One exit removes one entry: a trigger entered twice stays in range until its second exit.
    if (it != triggersInRange_.end()) triggersInRange_.erase(it);
}

void PlayerTriggerHandler::Awake() {
    PlayerTriggerHandlerBase::Awake();
    auto& body = GetOrAddComponent<platform::Rigidbody>(*this);
    body.SetUseGravity(false);
    // Kinematic and without gravity, so the simulation does not pull the detector away from the
    // player.
    body.SetIsKinematic(true);
    auto& sphere = GetOrAddComponent<platform::SphereCollider>(*this);
    sphere.SetIsTrigger(true);
    // Read once at wake-up, so later changes to the settings do not resize the area; without a
    // manager or asset the radius is 10.
    sphere.radius = GeneralSettingsManager::Current().triggerUseDistance;
}

void PlayerTriggerHandler::OnTriggerEnter(platform::Collider& other) { AreaEnter(other.GetGameObject()); }

void PlayerTriggerHandler::OnTriggerExit(platform::Collider& other) { AreaExit(other.GetGameObject()); }

void PlayerTriggerHandler2D::Awake() {
    PlayerTriggerHandlerBase::Awake();
    auto& body = GetOrAddComponent<platform::Rigidbody2D>(*this);
    body.SetIsKinematic(true);
    auto& circle = GetOrAddComponent<platform::CircleCollider2D>(*this);
    circle.SetIsTrigger(true);
    circle.radius = GeneralSettingsManager::Current().triggerUseDistance;
}

void PlayerTriggerHandler2D::OnTriggerEnter2D(platform::Collider2D& other) { AreaEnter(other.GetGameObject()); }

void PlayerTriggerHandler2D::OnTriggerExit2D(platform::Collider2D& other) { AreaExit(other.GetGameObject()); }

}  // namespace game::general
