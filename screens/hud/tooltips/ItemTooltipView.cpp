#include "screens/hud/tooltips/ItemTooltipView.h"

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "screens/hud/tooltips/TooltipEvents.h"

namespace game::hud {

ItemTooltipRequest::ItemTooltipRequest(std::int32_t itemId, platform::Vector3 position) : Position(position) {
    ItemController* items = ItemController::Controller();
    const IItemBase* item = items && itemId >= 0 ? items->TryGetItemConfig(static_cast<std::uint32_t>(itemId)) : nullptr;
    if (!item) return;
    Title = item->NameLocalize();
    Body = item->Description();
}

void ItemTooltipView::Show(const std::string& titleText, const std::string& bodyText, platform::Vector3 worldPosition) {
    if (platform::Text* label = body.Get()) label->SetText(bodyText);
    TooltipPopup::Show(titleText, worldPosition);
}

void ItemTooltipView::ShowForItem(std::int32_t itemId, platform::Vector3 worldPosition) {
    ItemController* items = ItemController::Controller();
    const IItemBase* item = items && itemId >= 0 ? items->TryGetItemConfig(static_cast<std::uint32_t>(itemId)) : nullptr;
    if (!item) {
        platform::Log::Warning("[ItemTooltipView] " + GetGameObject().Name() + ": no item " + std::to_string(itemId) +
                               " in the catalogue; no tooltip shown");
        return;
    }
    Show(item->NameLocalize(), item->Description(), worldPosition);
}

}  // namespace game::hud
