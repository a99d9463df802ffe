#include "game/locations/tutorial/TutorialStepTrigger.h"

namespace game {

const ITutorialStepScenario* TutorialStepTrigger::Scenario() const {
    return dynamic_cast<const ITutorialStepScenario*>(scenario_.Get());
}

void TutorialStepTrigger::OnTriggerEnter(platform::Collider&) {
    const ITutorialStepScenario* scenario = Scenario();
    if (!scenario || !scenario->AdditionalTutorialStarted()) return;
    if (!RequiresCupboardStep || scenario->TutorialStepCupboard()) isInteracted_ = true;
}

} // namespace game
