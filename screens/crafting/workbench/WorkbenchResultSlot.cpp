/*
 * Chooses between three looks of the slot: the held item, the faded default item with its amount,
 * or empty. SetDefault stores the default and repaints, and Repaint asks ShowsDefault which look
 * applies. Taps arrive through a SlotClickRelay that SetDescribable connects, since the slot's own
 * OnPointerClick does nothing.
 */
#include "screens/crafting/workbench/WorkbenchResultSlot.h"

#include <string>

#include "game/crafting/description/ItemDescriptionController.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "screens/hud/back/SlotClickRelay.h"

namespace game {

namespace {

constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

void SetLabel(const platform::WeakRef<platform::Text>& text, std::string value) {
    if (platform::Text* target = text.Get()) target->SetText(std::move(value));
}

}  // namespace

void WorkbenchResultSlot::SetDefault(const IItemBase* defaultItem, std::uint32_t count) {
    DefaultItem = defaultItem;
    needCount = count;
    Repaint();
}

bool WorkbenchResultSlot::ShowsDefault() const {
    const InventoryItemBase* held = item();
    // A held item that differs from DefaultItem also gives the ghost look; with no DefaultItem,
    // whatever is held shows as itself.
    return !held || (DefaultItem && held->ID() != DefaultItem->ID());
}

void WorkbenchResultSlot::Repaint() {
    platform::Image* image = icon.Get();
    platform::Image* tint = tintGraphic.Get();
    if (!ShowsDefault()) {
        shownDefinition_ = nullptr;
        ItemCollectionSlot::Repaint();
        if (image) image->SetColor(kWhite);
        if (tint) tint->SetColor(itemColor);
        SetLabel(countText, std::to_string(item()->CurrentStackSize()));
        return;
    }
    if (DefaultItem) {
        // The colours are set after the base has painted the definition, so the fade and the tint
        // are what remains visible.
        inventory::ItemCollectionSlotUI::Repaint(DefaultItem, needCount);
        if (image) image->SetColor(kGhostIconColor);
        if (tint) tint->SetColor(defaultColor);
        SetLabel(countText, std::to_string(needCount));
        return;
    }
    inventory::ItemCollectionSlotUI::Repaint(nullptr, 0);
    if (image) {
        image->sprite = nullptr;
        image->SetColor(kWhite);
    }
    if (tint) tint->SetColor(defaultColor);
    SetLabel(countText, "");
}

void WorkbenchResultSlot::SetDescribable(bool on) {
    auto* relay = GetGameObject().GetComponent<hud::SlotClickRelay>();
    if (!relay) relay = &GetGameObject().AddComponent<hud::SlotClickRelay>();
    const platform::Delegate<void(inventory::ItemCollectionSlot*)> listener(this, &WorkbenchResultSlot::OnRelayClicked);
    // Removed first even when switching on, so repeated calls with true leave one listener and a
    // tap opens the description once.
    relay->RemoveClicked(listener);
    if (on) relay->AddClicked(listener);
}

void WorkbenchResultSlot::OnRelayClicked(inventory::ItemCollectionSlot*) {
    // The description is that of DefaultItem, whatever the slot holds; without a default a tap
    // does nothing.
    if (!DefaultItem) return;
    if (ItemDescriptionController* description = ItemDescriptionController::Controller())
        description->ShowItem(DefaultItem, GetGameObject().GetComponent<platform::RectTransform>());
}

} // namespace game
