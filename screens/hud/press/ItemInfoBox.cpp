/*
 * Looks an item up by id, writes its texts into the box and moves the box to a given point.
 * ShowItem is the entry for scene calls: it unpacks the id, picks the position and activates the
 * object only after Show succeeds.
 */
#include "screens/hud/press/ItemInfoBox.h"

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"

namespace game::hud {

bool ItemInfoBox::Show(std::int32_t itemId, platform::Vector3 pointClick, platform::Canvas* /*canvas*/) {
    ItemController* items = ItemController::Controller();
    // A negative id is refused before the cast, which would turn -1 into 4294967295 and look that
    // up.
    const IItemBase* item =
        items && itemId >= 0 ? items->TryGetItemConfig(static_cast<std::uint32_t>(itemId)) : nullptr;
    if (!item) {
        platform::Log::Warning("[ItemInfoBox] No item " + std::to_string(itemId), this);
        return false;
    }
    if (platform::Text* text = title.Get()) text->SetText(item->NameLocalize());
    std::string description = item->Description();
    // Each row goes on a line of its own: title "Damage" with text "12" adds "Damage: 12" below
    // the description.
    for (const auto& group : item->GetInfo2())
        for (const ItemInfoRow& row : group) description += "\n" + row.title + ": " + row.text;
    if (platform::Text* text = body.Get()) text->SetText(description);
    if (auto* rect = GetGameObject().GetComponent<platform::RectTransform>()) {
        rect->anchorMin = platform::Vector2(0, 0);
        rect->anchorMax = platform::Vector2(0, 0);
    }
    GetTransform().SetPosition(pointClick);
    return true;
}

void ItemInfoBox::ShowItem(const platform::MessageArg& itemId) {
    const int* id = std::get_if<int>(&itemId);
    if (!id) {
        platform::Log::Warning("[ItemInfoBox] ShowItem needs an item id", this);
        return;
    }
    // The parent is the control the box belongs to; without one the box stays where it is.
    const platform::Transform* control = GetTransform().Parent();
    const platform::Vector3 at = control ? control->Position() : GetTransform().Position();
    if (Show(*id, at, nullptr)) GetGameObject().SetActive(true);
}

} // namespace game::hud
