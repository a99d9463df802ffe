/*
 * Shows the hack loot of one bound box and keeps the lock state in step on screen and in the
 * collection's permissions. Bind decides whether the panel shows and passes the lock to SetHacked,
 * which updates permissions, displays and slots. A press travels from the button to
 * HackLootModel::Hack and returns through the model's OnHacked event, which binds the same box
 * again to read its new price.
 */
#include "game/loot/HackLootContainerView.h"

#include <string>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/HackLootModel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game {

HackLootContainerView::HackLootContainerView() {
    collectionName = "HackLoot";
    canPutItemsInCollection = false;
}

HackLootContainerView::~HackLootContainerView() { Disable(); }

void HackLootContainerView::Bind(BoxTrigger* container) {
    container_ = container;
    // The scene's model may wake after the view: listen from the first box shown.
    if (HackLootModel* model = HackLootModel::Instance(); model && container && !hackedConnection_.Connected())
        hackedConnection_ = model->OnHacked.Connect([this](BoxTrigger& box) { OnHacked(box); });
    // Without hack items, a price of 50 or 0 means no panel; -1 means the box was paid for, so the
    // panel stays even after the last item is taken. panelShown_ has to be set before SetHacked,
    // which reads it.
    if (!container || (container->HackItems().empty() && container->HackPrice != -1)) {
        panelShown_ = false;
        SetHacked(false);
        return;
    }
    panelShown_ = true;
    // A price of 0 counts as open just like -1: such loot needs no payment.
    SetHacked(container->HackPrice < 1);
}

void HackLootContainerView::SetHacked(bool hacked) {
    hacked_ = hacked;
    canPutItemsInCollection = hacked;
    canDragItems = hacked;
    canDropItems = hacked;
    canUseItems = hacked;
    BoxTrigger* box = container_.Get();
    if (platform::GameObject* locked = lockedObject.Get()) locked->SetActive(panelShown_ && !hacked);
    if (platform::GameObject* open = hackedObject.Get()) open->SetActive(panelShown_ && hacked);
    if (platform::Text* price = priceText.Get()) price->SetText(box ? std::to_string(box->HackPrice) : std::string());
    // Nothing left to pay (paid, or never locked): no button to press.
    if (platform::Button* button = hackButton.Get())
        button->GetGameObject().SetActive(panelShown_ && box && box->HackPrice > 0);
    for (std::uint32_t i = 0; i < CollectionSize(); ++i) Item(i).Repaint();
}

void HackLootContainerView::Enable() {
    // Dropping the old listeners first keeps a repeated call from making one press count twice.
    Disable();
    if (platform::Button* button = hackButton.Get()) {
        button->onClick.AddListener(platform::Delegate<void()>(this, &HackLootContainerView::OnHackPressed));
        // Remembered so that Disable unhooks this very button even if hackButton points elsewhere
        // by then.
        listenedButton_ = button;
    }
    if (HackLootModel* model = HackLootModel::Instance())
        hackedConnection_ = model->OnHacked.Connect([this](BoxTrigger& box) { OnHacked(box); });
}

void HackLootContainerView::Disable() {
    if (platform::Button* button = listenedButton_.Get())
        button->onClick.RemoveListener(platform::Delegate<void()>(this, &HackLootContainerView::OnHackPressed));
    listenedButton_ = nullptr;
    hackedConnection_.Disconnect();
}

void HackLootContainerView::OnHackPressed() {
    BoxTrigger* box = container_.Get();
    HackLootModel* model = HackLootModel::Instance();
    if (!box || !model) return;
    model->Hack(*box);
}

void HackLootContainerView::OnHacked(BoxTrigger& box) {
    // The model reports a hack of whichever box was paid for; another box must not replace the
    // bound one.
    if (&box == container_.Get()) Bind(&box);
}

bool HackLootContainerView::IsEmpty() const {
    for (const auto& slot : Items())
        if (slot->item()) return false;
    return true;
}

bool HackLootContainerView::IsHacked() const {
    // Asks the box itself, so the answer can differ from hacked_, which holds the state last
    // passed to SetHacked.
    BoxTrigger* container = container_.Get();
    return container && container->HackPrice < 1;
}

void HackLootContainerView::TakeAll() {
    BoxTrigger* container = container_.Get();
    InventoryManager* manager = InventoryManager::Current();
    if (!container || container->HackPrice > 0 || CollectionSize() == 0 || !manager) return;
    for (std::uint32_t i = 0; i < CollectionSize(); ++i) {
        InventoryItemBase* item = Item(i).item();
        if (!item) continue;
        // The slot is cleared only after the add succeeded, so an item that finds no room stays
        // here, and the loop goes on to try the rest.
        const bool added = manager->AddItem(item, nullptr, collectionName);
        if (ItemWorld* world = ItemWorld::Current(); world && world->EventBus() && !added)
            world->EventBus()->Publish(InventoryFullCondition(true));
        if (added) {
            // The add may already have emptied the slot (the item moved out of it).
            if (Item(i).item() == item) SetItem(i, nullptr, true);
            Item(i).Repaint();
        }
    }
}

}  // namespace game
