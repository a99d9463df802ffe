/*
 * Publishes the van-search step the first time the box trigger reports that it was opened, and
 * ignores later reports.
 */
#include "screens/hud/tutorial/TutorialCar.h"

#include "game/core/events/TutorialHighlightEvents.h"
#include "game/locations/tutorial/TutorialBus.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"

namespace game::hud {

void TutorialCar::Awake() {
    BoxTrigger* trigger = box.Get();
    if (!trigger) return;
    trigger->Opened.Add({this, &TutorialCar::OnBoxUsed});
    // Remembers the trigger that was actually subscribed to, so OnDestroy removes the listener
    // from that one even if box has changed since.
    listened_ = trigger;
}

void TutorialCar::OnDestroy() {
    if (BoxTrigger* trigger = listened_.Get()) trigger->Opened.Remove({this, &TutorialCar::OnBoxUsed});
    listened_ = nullptr;
}

void TutorialCar::OnBoxUsed() {
    if (!once) return;
    once = false;
    PublishTutorialStep(TutorialStepId::VanSearch);
}

} // namespace game::hud
