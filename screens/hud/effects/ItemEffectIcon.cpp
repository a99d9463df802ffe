/*
 * Builds the popup text from the catalogue description of the icon's item, then the time left; an
 * unknown item leaves just the time.
 */
#include "screens/hud/effects/ItemEffectIcon.h"

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "screens/hud/effects/DurationText.h"

namespace game::hud {

std::string ItemEffectIcon::GeneratePopupDescription() const {
    std::string description;
    const std::int32_t id = IconItemId();
    // A negative id is not looked up, since the cast would turn -1 into 4294967295.
    if (ItemController* items = ItemController::Controller(); items && id >= 0)
        if (const IItemBase* item = items->TryGetItemConfig(static_cast<std::uint32_t>(id)))
            description = item->Description();
    return description + "\n" + DurationText::FromSeconds(RemainingSeconds());
}

} // namespace game::hud
