/*
 * Lets a door wait for one card and opens it once that card lies in the slot. InsertCard records
 * the door and the card ID, CardSlots calls Refresh when its slot is set, and Refresh derives the
 * placeholder and the button from that state. CanOpen is the one test behind both the button and
 * OpenDoor, so a press is checked again when it arrives. OpenDoor uses the card up, while
 * TakeCardBack hands it to the inventory manager.
 */
#include "screens/inventory/cardreader/CardReaderCollection.h"

#include <string>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

// The reader's one slot: it holds a single card, and every change of it
// refreshes the window.
class CardSlots : public ItemCollectionBase {
public:
    using ItemCollectionBase::SetItem;
    // Runs while the owner is still being constructed, before its door and expected ID are
    // initialised, so it may only store the reference.
    explicit CardSlots(CardReaderCollection& owner) : owner_(owner) {
        collectionName = CardReaderCollection::kCollectionName;
        canStackItems = false;
        canUseItems = false;
    }
    // A null item skips the stack test and is judged by the base class alone.
    bool CanSetItem(std::uint32_t slot, const InventoryItemBase* item) override {
        // A stack of cards cannot go in: the reader reads one card.
        if (item && item->CurrentStackSize() != 1) return false;
        return ItemCollectionBase::CanSetItem(slot, item);
    }
    bool SetItem(std::uint32_t slot, InventoryItemBase* item) override {
        const bool set = ItemCollectionBase::SetItem(slot, item);
        // Runs even when the base class refused the item, which is harmless because Refresh reads
        // the slot afresh.
        owner_.Refresh();
        return set;
    }

private:
    CardReaderCollection& owner_;
};

CardReaderCollection::CardReaderCollection() : slots_(std::make_unique<CardSlots>(*this)) {}

CardReaderCollection::~CardReaderCollection() = default;

void CardReaderCollection::Awake() {
    slots_->InitialCollectionSize(1);
    slots_->Awake();
    GameWindows::Current().cardReader = this;
    if (InventoryManager* manager = InventoryManager::Current()) {
        manager->cardReader = this;
        // The manager may keep this callback longer than the window lives, so it captures a weak
        // reference and answers false once the reader is gone.
        manager->isKeyCardReaderVisible = [reader = platform::WeakRef<CardReaderCollection>(this)] {
            return reader && reader->IsVisible();
        };
    }
    if (platform::GameObject* holder = cardHolder.Get()) holder->SetActive(false);
}

void CardReaderCollection::Start() {
    if (auto* window = GetComponent<windows::UIWindow>()) window->AddOnShow({this, &CardReaderCollection::OnShown});
    if (platform::Button* open = openButton.Get())
        open->onClick.AddListener(platform::Delegate<void()>(this, &CardReaderCollection::OpenDoor));
    if (platform::Button* back = returnButton.Get())
        back->onClick.AddListener(platform::Delegate<void()>(this, &CardReaderCollection::ReturnCard));
}

void CardReaderCollection::OnEnable() {
    if (platform::Button* open = openButton.Get()) {
        open->GetGameObject().SetActive(true);
        open->interactable = CanOpen();
    }
}

void CardReaderCollection::OnDestroy() {
    if (auto* window = GetComponent<windows::UIWindow>()) window->RemoveOnShow({this, &CardReaderCollection::OnShown});
    if (platform::Button* open = openButton.Get())
        open->onClick.RemoveListener(platform::Delegate<void()>(this, &CardReaderCollection::OpenDoor));
    if (platform::Button* back = returnButton.Get())
        back->onClick.RemoveListener(platform::Delegate<void()>(this, &CardReaderCollection::ReturnCard));
    GameWindows::Current().Forget(static_cast<ICardReaderWindow*>(this));
    // Clears the manager's link only if it still points here; a reader that registered later keeps
    // its own.
    if (InventoryManager* manager = InventoryManager::Current(); manager && manager->cardReader.Get() == this) {
        manager->cardReader = nullptr;
        manager->isKeyCardReaderVisible = nullptr;
    }
}

bool CardReaderCollection::IsVisible() const {
    const auto* window = GetComponent<windows::UIWindow>();
    return window && window->IsVisible();
}

ItemCollectionBase& CardReaderCollection::Reader() { return *slots_; }
ItemCollectionBase* CardReaderCollection::HeldCollection() const { return slots_.get(); }

// Puts no card into the slot despite its name: it only sets which card is awaited and for which
// door. Both are stored before Refresh, because CanOpen needs them.
void CardReaderCollection::InsertCard(std::uint32_t cardItemId, DoorObject& door) {
    ItemController* controller = ItemController::Controller();
    const IItemBase* card = controller ? controller->TryGetItemConfig(cardItemId) : nullptr;
    if (!card) {
        // A door naming no known card opens for none.
        platform::Log::Warning("[CardReader] Door " + door.GetGameObject().Name() + " asks for unknown card " +
                                   std::to_string(cardItemId),
                               this);
        expectedCardItemId_ = 0;
        door_ = nullptr;
        Refresh();
        return;
    }
    expectedCardItemId_ = cardItemId;
    door_ = &door;
    if (platform::Image* image = cardImage.Get()) image->sprite = const_cast<platform::Sprite*>(card->ItemIcon());
    Refresh();
}

// With card 7 expected, an empty slot shows the holder and disables the button, card 7 hides the
// holder and enables it, and card 9 hides the holder but leaves the button disabled. An expected
// ID of 0 means no card is awaited, so neither is on.
void CardReaderCollection::Refresh() {
    const InventoryItemBase* inserted = slots_->CollectionSize() > 0 ? slots_->Item(0).item() : nullptr;
    if (platform::GameObject* holder = cardHolder.Get()) holder->SetActive(!inserted && expectedCardItemId_ != 0);
    if (platform::Button* open = openButton.Get()) open->interactable = CanOpen();
}

bool CardReaderCollection::CanOpen() const {
    const InventoryItemBase* inserted = slots_->CollectionSize() > 0 ? slots_->Item(0).item() : nullptr;
    // The size check above keeps slot 0 from being read before Awake has created it.
    return inserted && expectedCardItemId_ != 0 && inserted->ID() == expectedCardItemId_ && door_;
}

void CardReaderCollection::OnShown() {
    if (platform::Button* open = openButton.Get()) open->interactable = CanOpen();
}

void CardReaderCollection::OpenDoor() {
    // A door gone opens nothing, and the card stays in the slot.
    if (!CanOpen()) return;
    // Not null here, as CanOpen has just tested the weak reference.
    DoorObject* door = door_.Get();
    door->Open();
    if (auto* window = GetComponent<windows::UIWindow>()) window->Hide();
    // The pointer has to be taken before the slot is cleared, or there would be nothing left to
    // destroy.
    InventoryItemBase* card = slots_->Item(0).item();
    slots_->SetItem(0, nullptr, true);
    // A card that still names a collection belongs to it and is not destroyed.
    if (card && !card->ItemCollection) platform::Destroy(*card);
    // With door and ID forgotten, another press does nothing until InsertCard is called again.
    door_ = nullptr;
    expectedCardItemId_ = 0;
    Refresh();
}

// An empty slot counts as success even without a manager. When the bag cannot take the card, it
// stays in the slot and the result is false.
bool CardReaderCollection::TakeCardBack() {
    InventoryItemBase* card = slots_->CollectionSize() > 0 ? slots_->Item(0).item() : nullptr;
    InventoryManager* manager = InventoryManager::Current();
    if (!card) return true;
    if (!manager || !manager->CanAddItem(*card)) return false;
    // Shows after AddItem whether the card object still exists, so that a dead pointer is never
    // compared.
    platform::WeakRef<InventoryItemBase> moved(card);
    if (!manager->AddItem(card, nullptr, slots_->collectionName)) return false;
    // The slot is cleared if it still holds the moved card or if that card no longer exists. A
    // different card found there stays.
    if (slots_->Item(0).item() && (!moved || slots_->Item(0).item() == moved.Get())) slots_->SetItem(0, nullptr, true);
    Refresh();
    return true;
}

// The message is sent whether or not a card was moved; a missing or empty translation sends none.
void CardReaderCollection::ReturnCard() {
    TakeCardBack();
    std::string text;
    if (!platform::LocalizationManager::TryGetTranslation(kNoCardKey, text) || text.empty()) return;
    ItemWorld* world = ItemWorld::Current();
    if (framework::EventManager* bus = world ? world->EventBus() : nullptr) bus->Publish(MessageEvent(text));
}

void CardReaderCollection::OnApplicationPause(bool paused) {
    if (paused) TakeCardBack();
}

}  // namespace game::inventory
