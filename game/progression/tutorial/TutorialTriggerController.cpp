/*
 * Carries trigger events from the bus into TriggerModel and answers whether a trigger's condition
 * holds. An event first writes its value through SetTriggerValue and then raises TriggerChanged,
 * so a listener that calls IsTriggerMet tests the new value. Writing a value and listing by type
 * tolerate a missing model, while GetTrigger and IsTriggerMet throw.
 */
#include "game/progression/tutorial/TutorialTriggerController.h"

#include "framework/events/EventManager.h"
#include "platform/runtime/Errors.h"

namespace game::tutorial {

void TutorialTriggerController::Subscribe() {
    framework::SceneController<TriggerModel>::Subscribe();
    if (framework::EventManager* bus = GetEventManager())
        bus->Subscribe<ITriggerEvent>(this, &TutorialTriggerController::HandleTriggerEvent);
}

void TutorialTriggerController::Unsubscribe() {
    framework::SceneController<TriggerModel>::Unsubscribe();
    if (framework::EventManager* bus = GetEventManager())
        bus->Unsubscribe<ITriggerEvent>(this, &TutorialTriggerController::HandleTriggerEvent);
}

void TutorialTriggerController::HandleTriggerEvent(const ITriggerEvent& data) {
    const std::string type = data.TriggerName();
    SetTriggerValue(type, data.TriggerValue());
    TriggerChanged.Invoke(type);
}

void TutorialTriggerController::SetTriggerValue(const std::string& triggerType, const std::string& triggerValue) {
    if (TriggerModel* model = GetModel()) model->SetTriggerValue(triggerType, triggerValue);
}

const TriggerEntity& TutorialTriggerController::GetTrigger(const std::string& triggerId) const {
    // A missing model and an unknown id both end as null here, so callers get the same
    // KeyNotFoundError for either.
    const TriggerEntity* entity = GetModel() ? GetModel()->Find(triggerId) : nullptr;
    if (!entity) throw platform::KeyNotFoundError("No trigger has the id " + triggerId);
    return *entity;
}

std::vector<TriggerEntity*> TutorialTriggerController::GetTriggersByType(const std::string& triggerType) const {
    return GetModel() ? GetModel()->GetTriggersByType(triggerType) : std::vector<TriggerEntity*>{};
}

bool TutorialTriggerController::IsTriggerMet(const std::string& triggerId) const {
    const TriggerEntity& trigger = GetTrigger(triggerId);
    // The row's expected value goes before the current one; with ">=" or "<=" swapping the two
    // would change the answer.
    return IsMet(trigger.Comparer(), trigger.TriggerValue(), trigger.Value());
}

}  // namespace game::tutorial
