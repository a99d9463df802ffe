#pragma once
// The workbench's result slot: while empty it shows the recipe's first result
// as a faded ghost with the amount a round makes; a waiting result shows in
// its own colours with its stack size. A tap opens the first result's
// description (through the slot's click relay).

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"

namespace game {

class IItemBase;

class WorkbenchResultSlot : public inventory::ItemCollectionSlot {
    HF_TYPE_BODY(WorkbenchResultSlot)
public:
    static constexpr platform::Color kGhostIconColor{1.0f, 1.0f, 1.0f, 0.7f};

    // Scene data.
    platform::WeakRef<platform::Text> countText;
    platform::WeakRef<platform::Image> tintGraphic;
    platform::Color defaultColor{0.6f, 0.6f, 0.6f, 1.0f};
    platform::Color itemColor{1.0f, 1.0f, 1.0f, 1.0f};

    const IItemBase* DefaultItem = nullptr;
    std::uint32_t needCount = 0;

    void SetDefault(const IItemBase* defaultItem, std::uint32_t count);
    void SetDescribable(bool on);
    bool ShowsDefault() const;

    void Repaint() override;
    using ItemCollectionSlot::Repaint;
    void OnPointerClick(platform::PointerEventData&) override {}

private:
    void OnRelayClicked(inventory::ItemCollectionSlot* slot);
};
HF_TYPE(WorkbenchResultSlot, "Survival.Crafting.WorkbenchResultSlot", HF_BASES(inventory::ItemCollectionSlot),
        .module = "Game")
HF_RECORD_DERIVED(WorkbenchResultSlot, inventory::ItemCollectionSlot, countText, tintGraphic, defaultColor, itemColor)

} // namespace game
