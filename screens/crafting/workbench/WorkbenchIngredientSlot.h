#pragma once
// A slot of the workbench's recipe or upgrade items. While it holds no item of
// its row (empty, or another item) it shows its row's item as a tinted ghost
// with "0/needed"; a fitting item shows in its own colours with "held/needed",
// red while short and green once enough. A tap on it opens the description of
// its row's item when the panel allows it (through the slot's click relay).

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"

namespace game {

class IItemBase;

class WorkbenchIngredientSlot : public inventory::ItemCollectionSlot {
    HF_TYPE_BODY(WorkbenchIngredientSlot)
public:
    // Scene data.
    platform::WeakRef<platform::Text> countText;
    platform::WeakRef<platform::GameObject> highlightMark;
    platform::Color missingColor{1.0f, 0.35f, 0.3f, 1.0f};
    platform::Color enoughColor{0.55f, 1.0f, 0.45f, 1.0f};
    platform::Color defaultIconColor{1.0f, 1.0f, 1.0f, 0.45f};
    platform::Color itemIconColor{1.0f, 1.0f, 1.0f, 1.0f};

    // The row's item (shown while the slot holds none of it) and amount.
    const IItemBase* DefaultItem = nullptr;
    std::uint32_t needCount = 0;

    void SetDefault(const IItemBase* defaultItem, std::uint32_t count);
    // Shows or hides the icon and the count.
    void SetActive(bool isActive);
    using inventory::ItemCollectionSlotUI::SetActive;
    void SetText(std::uint32_t need, std::uint32_t current);
    void SetHighlight(bool isActive);
    // The tap's action while the panel allows it: the row item's description.
    void SetDescribable(bool on);
    bool IsDescribable() const { return describable_; }
    // Whether the slot shows its row's item rather than what it holds.
    bool ShowsDefault() const;

    void Repaint() override;
    using ItemCollectionSlot::Repaint;
    // Descriptions come from the click relay, when the panel set one.
    void OnPointerClick(platform::PointerEventData&) override {}

private:
    void OnRelayClicked(inventory::ItemCollectionSlot* slot);

    bool describable_ = false;
};
HF_TYPE(WorkbenchIngredientSlot, "Survival.Crafting.WorkbenchIngredientSlot",
        HF_BASES(inventory::ItemCollectionSlot), .module = "Game")
HF_RECORD_DERIVED(WorkbenchIngredientSlot, inventory::ItemCollectionSlot, countText, highlightMark, missingColor,
                  enoughColor, defaultIconColor, itemIconColor)

} // namespace game
