#pragma once
// Which of the mechanism window's four buttons show and answer a press.
// A complete mechanism offers only the finish. Otherwise the storage fill
// shows when the storage has something the slots need; the bag fill shows
// when the bag has something or there is no shop lot to send the player to,
// and answers only when the bag has something; the shop shows when it has a
// lot and the bag has nothing.

namespace game {

struct MechanismButtons {
    bool finishShown = false;
    bool finishInteractable = false;
    bool fillFromInventoryShown = false;
    bool fillFromInventoryInteractable = false;
    bool fillFromStorageShown = false;
    bool fillFromStorageInteractable = false;
    bool shopShown = false;

    static MechanismButtons Decide(bool canFinish, bool inventoryHasSome, bool storageHasSome, bool shopHasLot) {
        MechanismButtons buttons;
        if (canFinish) {
            buttons.finishShown = buttons.finishInteractable = true;
            return buttons;
        }
        buttons.fillFromStorageShown = buttons.fillFromStorageInteractable = storageHasSome;
        buttons.fillFromInventoryShown = inventoryHasSome || !shopHasLot;
        buttons.fillFromInventoryInteractable = inventoryHasSome;
        buttons.shopShown = shopHasLot && !inventoryHasSome;
        return buttons;
    }
};

}  // namespace game
