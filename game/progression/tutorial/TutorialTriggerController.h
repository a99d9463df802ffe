#pragma once
// Feeds trigger events of the bus into the trigger model: every ITriggerEvent
// sets the value of each trigger of its type and then raises TriggerChanged
// with the type (an empty pair changes nothing and still raises it, which
// makes the tutorial look again). Values set through SetTriggerValue (the
// bridges) raise nothing and are tested at the next trigger event.

#include <string>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/progression/tutorial/TriggerModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/events/ITriggerEvent.h"

namespace game::tutorial {

class TutorialTriggerController : public framework::SceneController<TriggerModel> {
    HF_TYPE_BODY(TutorialTriggerController)
public:
    void Subscribe() override;
    void Unsubscribe() override;

    void HandleTriggerEvent(const ITriggerEvent& data);
    void SetTriggerValue(const std::string& triggerType, const std::string& triggerValue);
    // The trigger of the id; KeyNotFoundError when no kept row has it.
    const TriggerEntity& GetTrigger(const std::string& triggerId) const;
    std::vector<TriggerEntity*> GetTriggersByType(const std::string& triggerType) const;
    // The comparer test of the trigger; KeyNotFoundError for an unknown id.
    bool IsTriggerMet(const std::string& triggerId) const;

    // Carries the trigger type of the event.
    platform::Event<const std::string&> TriggerChanged;
};
HF_TYPE(TutorialTriggerController, "Patterns.Scripts.TutorialSystem.TutorialTriggerController",
        HF_BASES(framework::SceneController<TriggerModel>), .module = "Game")

}  // namespace game::tutorial
