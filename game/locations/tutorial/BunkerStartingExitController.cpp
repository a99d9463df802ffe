/*
 * Start consumes the flag raised by the end hatch and poses the hatch from it on every visit; the
 * sound and the tutorial step follow only when the flag was raised.
 */
#include "game/locations/tutorial/BunkerStartingExitController.h"

#include <string>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/locations/tutorial/EndTutorial.h"
#include "game/locations/tutorial/TutorialBus.h"
#include "platform/runtime/Log.h"

namespace game {

void BunkerStartingExitController::Start() {
    if (PrefsStore::HasKey(EndTutorial::kCloseHatchKey)) {
        closeHatch_ = PrefsX::GetBool(EndTutorial::kCloseHatchKey, false);
        // Lowered as soon as it is read; left raised, it would replay the arrival on the next
        // visit.
        PrefsX::SetBool(EndTutorial::kCloseHatchKey, false);
    }
    if (platform::Animator* hatch = animator.Get()) {
        // Set before the animator is enabled, so that its first update already sees the value:
        // false on arrival, true otherwise.
        hatch->SetBool("Closed", !closeHatch_);
        hatch->SetEnabled(true);
    }
    if (!closeHatch_) return;
    if (platform::AudioSource* source = sound.Get()) source->Play();
    platform::Log::Info("[Tutorial] Home from the tutorial bunker: the hatch shuts", this);
    platform::Log::Info("[Tutorial] Step " + std::to_string(static_cast<int>(TutorialStepId::HomeLocationEntered)), this);
    PublishTutorialStep(TutorialStepId::HomeLocationEntered);
}

} // namespace game
