#pragma once
// A door opened with a key card. A use shows the inventory and the card-access
// window and hands the card reader the card this door waits for; the reader
// opens the door when that card is put in. Without a game manager nothing is
// set up and a use does nothing.

#include <cstdint>

#include "game/locations/doors/DoorObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class CardAccessObject : public DoorObject {
    HF_TYPE_BODY(CardAccessObject)
public:
    static constexpr const char* kInventoryWindowName = "InventoryWindow";
    static constexpr const char* kCardWindowName = "CardAccessWindow";

    // Scene settings.
    std::uint32_t cardId = 0;

    void Interact() override;
    bool SetUp() const { return setUp_; }

protected:
    void Awake() override;

private:
    platform::WeakRef<platform::GameObject> inventoryWindow_;
    platform::WeakRef<platform::GameObject> cardWindow_;
    bool setUp_ = false;
};
HF_TYPE(CardAccessObject, "Survival.Interactables.CardAccessObject", HF_BASES(DoorObject), .module = "Game")
HF_RECORD_DERIVED(CardAccessObject, DoorObject, cardId)

// The bunker's card door: a unique name is a must, and it closes as the blast
// door does (clip "Close" and its sound).
class BunkerCardAccessDoor : public CardAccessObject {
    HF_TYPE_BODY(BunkerCardAccessDoor)
public:
    static constexpr const char* kEmptyNameText = "  UniqueName is empty. Please fill the field";

    void Close() override;

protected:
    void Awake() override;
};
HF_TYPE(BunkerCardAccessDoor, "Survival.Interactables.BunkerCardAccessDoor", HF_BASES(CardAccessObject),
        .module = "Game")
HF_RECORD_DERIVED(BunkerCardAccessDoor, CardAccessObject)

} // namespace game
