#pragma once
// The card window of a key-card door: a one-slot collection the player puts
// a key card into. A door asks it to expect its card (InsertCard); the open
// button is usable exactly while the expected card sits in the slot, and its
// press opens the door and uses the card up. The card goes back to the bag
// when the player takes it out or the game is paused.
//
// The door is held weakly: one gone opens nothing and the card stays. While
// it lives the window is the game's card reader (GameWindows, the inventory
// manager's cardReader); both forget it when it goes.

#include <cstdint>
#include <memory>
#include <string>

#include "game/items/collections/ICollectionHolder.h"
#include "game/locations/doors/DoorObject.h"
#include "game/locations/doors/ICardReaderLink.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "screens/inventory/slots/GameWindows.h"

namespace game {
class ItemCollectionBase;
}

namespace game::inventory {

class CardSlots;

class CardReaderCollection : public platform::Behaviour,
                             public ICardReaderWindow,
                             public ICardReaderLink,
                             public ICollectionHolder {
    HF_TYPE_BODY(CardReaderCollection)
public:
    static constexpr const char* kCollectionName = "CardReader";
    static constexpr const char* kNoCardKey = "EventShowMessage/Message_NoCard";

    // Shows the expected card's icon while the slot is empty.
    platform::WeakRef<platform::GameObject> cardHolder;
    platform::WeakRef<platform::Image> cardImage;
    platform::WeakRef<platform::Button> openButton;
    platform::WeakRef<platform::Button> returnButton;

    CardReaderCollection();
    ~CardReaderCollection() override;

    // ICardReaderLink: the door and the card it waits for.
    void InsertCard(std::uint32_t cardItemId, DoorObject& door) override;
    // ICardReaderWindow
    bool IsVisible() const override;
    ItemCollectionBase& Reader() override;
    ItemCollectionBase* HeldCollection() const override;

    std::uint32_t ExpectedCard() const { return expectedCardItemId_; }
    bool CanOpen() const;
    // The open button: the door opens, the window hides and the card is used up.
    void OpenDoor();
    // The card back into the bag, then the "no card" message.
    void ReturnCard();
    // The slot changed: the holder and the button follow it.
    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnShown();
    // True when the card went back to the bag (or there was none).
    bool TakeCardBack();

    std::unique_ptr<CardSlots> slots_;
    platform::WeakRef<DoorObject> door_;
    std::uint32_t expectedCardItemId_ = 0;
};
HF_TYPE(CardReaderCollection, "Inventory.UI.CardReaderCollection", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CardReaderCollection, cardHolder, cardImage, openButton, returnButton)

}  // namespace game::inventory
