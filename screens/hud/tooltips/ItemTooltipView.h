#pragma once
// The item tooltip: a title and a body beside a point. Shown for an item it
// reads the item's translated name and description from the item catalogue.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/hud/tooltips/TooltipPopup.h"

namespace game::hud {

class ItemTooltipView : public TooltipPopup {
    HF_TYPE_BODY(ItemTooltipView)
public:
    platform::WeakRef<platform::Text> body;

    void Show(const std::string& titleText, const std::string& bodyText, platform::Vector3 worldPosition);
    // An id the catalogue does not know shows nothing, with a warning.
    void ShowForItem(std::int32_t itemId, platform::Vector3 worldPosition);
};
HF_TYPE(ItemTooltipView, "Survival.UI.Tooltips.ItemTooltipView", HF_BASES(TooltipPopup), .module = "Game")
HF_RECORD_DERIVED(ItemTooltipView, TooltipPopup, body)

}  // namespace game::hud
