/*
 * Opens a popup once, when the player's collider enters while the radio is carried. Start loads
 * the stored flag and looks up the player's inventory, and the trigger relies on both.
 */
#include "game/locations/popups/ShowRadioHintPopUp.h"

#include "game/core/prefs/PrefsX.h"
#include "game/items/InventoryPlayer.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/locations/doors/PlayerCollider.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"

namespace game {

void ShowRadioHintPopUp::Start() {
    shown_ = PrefsX::GetBool(kShownKey, false);
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        inventory_ = platform::WeakRef<InventoryPlayer>(player->GetComponent<InventoryPlayer>());
}

bool ShowRadioHintPopUp::CarriesRadio() const {
    const InventoryPlayer* inventory = inventory_.Get();
    if (!inventory) return false;
    const std::vector<ItemCollectionBase*> bags = inventory->inventoryCollections();
    // Only the first collection is searched; an empty list or a null first entry counts as not
    // carrying it.
    return !bags.empty() && bags.front() && !bags.front()->FindAll(kRadioItem).empty();
}

void ShowRadioHintPopUp::OnTriggerEnter(platform::Collider& other) {
    // An entry without the radio leaves the flag clear, so a later visit can still show the hint.
    if (!IsPlayerCollider(other) || shown_ || !CarriesRadio()) return;
    shown_ = true;
    PrefsX::SetBool(kShownKey, true);
    if (platform::GameObject* window = popup.Get()) window->SetActive(true);
}

} // namespace game
