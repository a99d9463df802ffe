// The two once-only volumes of the tutorial bunker (the waypoints count
// entries only: see TutorialStepTrigger).
//
// The player's only live collider is its trigger-use sensor, a sphere of the
// use distance (3 units) round the player. Contact with it alone would fire a
// volume well before the player reaches it, and a volume first touched while
// the scenario had not yet set its callback would never hear another enter.
// So a volume counts the player while the player's own position stands over
// its box, checked at every contact.
#include "game/items/InventoryPlayer.h"
#include "game/locations/tutorial/CutsceneTrigger.h"
#include "game/locations/tutorial/TutorialTextTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace game {
namespace {

// Over the box in the floor plane: the volumes stand on the floor, and the
// player's height above it does not matter.
bool PlayerStandsIn(const platform::Component& volume, platform::Collider& other) {
    InventoryPlayer* player = other.GetComponentInParent<InventoryPlayer>();
    const auto* box = volume.GetGameObject().GetComponent<platform::Collider>();
    if (!player || !box) return false;
    const platform::Bounds bounds = box->GetBounds();
    const platform::Vector3 at = player->GetTransform().Position();
    const platform::Vector3 min = bounds.Min();
    const platform::Vector3 max = bounds.Max();
    return at.x >= min.x && at.x <= max.x && at.z >= min.z && at.z <= max.z;
}

} // namespace

void CutsceneTrigger::OnTriggerEnter(platform::Collider& other) { OnTriggerStay(other); }

void CutsceneTrigger::OnTriggerStay(platform::Collider& other) {
    if (!callback || !PlayerStandsIn(*this, other)) return;
    // Cleared first: the cutscene it starts may move the player through again.
    std::function<void(int)> once = std::move(callback);
    callback = nullptr;
    once(cutsceneIndex);
}

void TutorialTextTrigger::OnTriggerEnter(platform::Collider& other) { OnTriggerStay(other); }

void TutorialTextTrigger::OnTriggerStay(platform::Collider& other) {
    if (!callback || !PlayerStandsIn(*this, other)) return;
    std::function<void()> once = std::move(callback);
    callback = nullptr;
    once();
}

} // namespace game
