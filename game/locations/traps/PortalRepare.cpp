/*
 * Swaps a portal's broken and repaired models as the trap is armed or disarmed.
 */
#include "game/locations/traps/PortalRepare.h"

#include "platform/engine/GameObject.h"

namespace game {

void PortalRepare::Arm() {
    GetGameObject().SetTag(kArmedTag);
    if (platform::GameObject* model = repairedObject.Get()) model->SetActive(false);
    if (platform::GameObject* model = brokenObject.Get()) model->SetActive(true);
}

void PortalRepare::Disarm() {
    if (platform::GameObject* model = repairedObject.Get()) model->SetActive(true);
    if (platform::GameObject* model = brokenObject.Get()) model->SetActive(false);
    GetGameObject().SetTag(kDisarmedTag);
    // Arm leaves this flag alone; the base class's Start reads it to choose between the two.
    disarmed_ = true;
}

} // namespace game
