// The volumes of the tutorial bunker: two once-only ones and the waypoints.
#include "game/items/InventoryPlayer.h"
#include "game/locations/tutorial/CutsceneTrigger.h"
#include "game/locations/tutorial/TutorialStepTrigger.h"
#include "game/locations/tutorial/TutorialTextTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {
namespace {

bool IsInventoryPlayer(platform::Collider& other) { return other.GetComponentInParent<InventoryPlayer>() != nullptr; }

} // namespace

void CutsceneTrigger::OnTriggerEnter(platform::Collider& other) {
    if (!callback || !IsInventoryPlayer(other)) return;
    // Cleared first: the cutscene it starts may move the player through again.
    std::function<void(int)> once = std::move(callback);
    callback = nullptr;
    once(cutsceneIndex);
}

void TutorialTextTrigger::OnTriggerEnter(platform::Collider& other) {
    if (!callback || !IsInventoryPlayer(other)) return;
    std::function<void()> once = std::move(callback);
    callback = nullptr;
    once();
}

void TutorialStepTrigger::OnTriggerEnter(platform::Collider&) {
    if (!walk || !walk->WalkRunning()) return;
    if (needsLocker && !walk->LockerLooted()) return;
    reached_ = true;
}

} // namespace game
