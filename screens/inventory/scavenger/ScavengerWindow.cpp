#include "screens/inventory/scavenger/ScavengerWindow.h"

#include <vector>

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "screens/inventory/scavenger/ItemScavenger.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

ScavengerWindow::ScavengerWindow() : offers_(std::make_unique<ItemCollectionBase>()) {}

ScavengerWindow::~ScavengerWindow() = default;

void ScavengerWindow::Awake() {
    offers_->collectionName = kCollectionName;
    offers_->ignoreGridBounds = true;
    offers_->InitialCollectionSize(slots);
    offers_->Awake();
    GameWindows::Current().scavenger = this;
    if (auto* window = GetComponent<windows::UIWindow>()) window->AddOnHide({this, &ScavengerWindow::ClearOffers});
    if (platform::Button* close = closeButton.Get()) close->onClick.AddListener(platform::Delegate<void()>(this, &ScavengerWindow::Close));
}

void ScavengerWindow::Close() {
    if (auto* window = GetComponent<windows::UIWindow>())
        window->Hide();
    else
        GetGameObject().SetActive(false);
}

void ScavengerWindow::OnDestroy() {
    if (auto* window = GetComponent<windows::UIWindow>()) window->RemoveOnHide({this, &ScavengerWindow::ClearOffers});
    ClearOffers();
    GameWindows::Current().Forget(static_cast<IScavengerWindow*>(this));
}

bool ScavengerWindow::IsVisible() const {
    if (const auto* window = GetComponent<windows::UIWindow>()) return window->IsVisible();
    return GetGameObject().ActiveInHierarchy();
}

bool ScavengerWindow::GiveItem(InventoryItemBase& item) {
    ItemWorld* world = ItemWorld::Current();
    if (!world || item.ItemCollection == offers_.get()) return false;
    for (std::uint32_t slot = 0; slot < offers_->CollectionSize(); ++slot) {
        const InventoryItemBase* shown = offers_->Item(slot).item();
        if (shown && shown->ID() == item.ID()) return false;
    }
    const std::int32_t free = offers_->FindFirstEmptySlot();
    if (free < 0) return false;
    InventoryItemBase& copy = world->Adopt(item.Clone());
    copy.CurrentStackSize(item.CurrentStackSize());
    offers_->SetItem(static_cast<std::uint32_t>(free), &copy, true);
    return false;
}

std::uint32_t ScavengerWindow::HeldCount(std::uint32_t itemId) const {
    const InventoryManager* manager = InventoryManager::Current();
    return manager ? manager->GetItemCount(itemId, false) : 0;
}

float ScavengerWindow::OfferValue() const {
    float total = 0.0f;
    for (const ItemScavenger* toggle : GetComponentsInChildren<ItemScavenger>(true)) total += toggle->Value();
    return total;
}

void ScavengerWindow::ClearOffers() {
    ItemWorld* world = ItemWorld::Current();
    std::vector<InventoryItemBase*> copies;
    for (std::uint32_t slot = 0; slot < offers_->CollectionSize(); ++slot)
        if (InventoryItemBase* shown = offers_->Item(slot).item()) copies.push_back(shown);
    offers_->Clear(true);
    if (world)
        for (InventoryItemBase* copy : copies) world->Destroy(copy);
}

}  // namespace game::inventory
