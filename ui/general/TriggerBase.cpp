/*
 * Holds what triggers have in common: the range answer, the tests for using and releasing, and the
 * round of use handlers. The base Use and UnUse only return false, so a derived class does the
 * actual switch of the current trigger. Whether a trigger is in use is no flag of its own but a
 * comparison with the one TriggerManager holds. Coming into range can lead to Use and leaving it
 * to UnUse, while ForceUnUse and OnDestroy release without asking CanUnUse.
 */
#include "ui/general/TriggerBase.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "ui/general/ITriggerInputHandler.h"
#include "ui/general/ITriggerRangeHandler.h"
#include "ui/general/ITriggerUseHandler.h"
#include "ui/general/InputManager.h"
#include "ui/general/Player.h"
#include "ui/general/PlayerManager.h"
#include "ui/general/TriggerManager.h"

namespace game::general {

Player* TriggerBase::CurrentPlayer() {
    PlayerManager* manager = PlayerManager::instance();
    return manager ? manager->CurrentPlayer() : nullptr;
}

bool TriggerBase::IsActive() const { return TriggerManager::CurrentTrigger() == this; }

// The cache holds a Behaviour weakly, so the interface is recovered by a cast; a handler that was
// destroyed or not yet found gives null there and starts a new search. Without any handler the
// search runs again on each call.
ITriggerRangeHandler* TriggerBase::RangeHandler() {
    if (auto* cached = dynamic_cast<ITriggerRangeHandler*>(rangeHandler_.Get())) return cached;
    auto* found = GetGameObject().GetComponentInChildren<ITriggerRangeHandler>(true);
    rangeHandler_ = dynamic_cast<platform::Behaviour*>(found);
    return found;
}

bool TriggerBase::InRange() {
    // The current player, whatever player a caller asks about.
    if (ITriggerRangeHandler* handler = RangeHandler()) return handler->IsPlayerInRange(CurrentPlayer());
    return inRange_;
}

bool TriggerBase::Toggle() { return Toggle(CurrentPlayer()); }

bool TriggerBase::Toggle(Player* player) { return IsActive() ? UnUse(player) : Use(player); }

// The input test comes last, so a trigger already in use passes even while interface input may not
// reach its object. CanUnUse does apply that test: in such a moment CanUse is true and CanUnUse
// false.
bool TriggerBase::CanUse(Player*) {
    if (!Enabled() || !InRange()) return false;
    if (IsActive()) return true;
    return InputManager::IsUiInputAllowedFor(&GetGameObject());
}

bool TriggerBase::CanUnUse(Player*) {
    return Enabled() && InRange() && IsActive() && InputManager::IsUiInputAllowedFor(&GetGameObject());
}

void TriggerBase::OnPlayerEnterRange(Player* player) {
    // The flag goes first: a Use that asks CanUse would otherwise be refused as out of range when
    // no range handler exists.
    SetInRange(true);
    if (useWhenInRange) Use(player);
}

void TriggerBase::OnPlayerExitRange(Player* player) {
    // Released while the flag still stands, because CanUnUse requires InRange.
    if (IsActive()) UnUse(player);
    SetInRange(false);
}

void TriggerBase::NotifyTriggerUsed(Player* player) {
    if (blockPlayerInput) InputManager::LimitPlayerInputTo(&GetGameObject());
    Notify(player, true);
}

void TriggerBase::NotifyTriggerUnUsed(Player* player) {
    // The flag is read again at release, so changing blockPlayerInput while the trigger is in use
    // would leave adding and removing the limit unpaired.
    if (blockPlayerInput) InputManager::RemovePlayerInputLimit(&GetGameObject());
    Notify(player, false);
}

// Handlers are told in component order until one returns true, which ends the round. Disabled
// behaviours are skipped, and a null player reaches the handlers as a null user.
void TriggerBase::Notify(Player* player, bool used) {
    platform::GameObject* user = player ? &player->GetGameObject() : nullptr;
    for (ITriggerUseHandler* handler : GetGameObject().GetComponents<ITriggerUseHandler>()) {
        auto* behaviour = dynamic_cast<platform::Behaviour*>(handler);
        if (behaviour && !behaviour->IsActiveAndEnabled()) continue;
        if (used ? handler->OnTriggerUsed(user) : handler->OnTriggerUnUsed(user)) return;
    }
}

void TriggerBase::MarkChanged() { lastChangeFrame_ = platform::Time::frameCount(); }

void TriggerBase::ForceUnUse() {
    if (!IsActive()) return;
    MarkChanged();
    // Cleared before the handlers are told, so they already see IsActive as false and a nested
    // ForceUnUse returns at once.
    TriggerManager::SetCurrentTrigger(nullptr);
    NotifyTriggerUnUsed(CurrentPlayer());
}

void TriggerBase::OnDestroy() {
    if (!IsActive()) return;
    // The forced path: a release that CanUnUse refuses would leave the
    // destroyed trigger's window, limit and hooks behind.
    if (PlayerManager::instance()) ForceUnUse();
    // ForceUnUse is skipped without a player manager and can be overridden, so the trigger may
    // still be current here.
    if (IsActive()) TriggerManager::SetCurrentTrigger(nullptr);
    platform::GameObject& object = GetGameObject();
    // Only handlers on the trigger's own object are destroyed here; RangeHandler may also find one
    // further down, which these loops leave alone.
    for (ITriggerInputHandler* input : object.GetComponents<ITriggerInputHandler>())
        if (auto* component = dynamic_cast<platform::Component*>(input)) platform::Destroy(*component);
    for (ITriggerRangeHandler* range : object.GetComponents<ITriggerRangeHandler>())
        if (auto* component = dynamic_cast<platform::Component*>(range)) platform::Destroy(*component);
}

}  // namespace game::general
