#pragma once
// One row of the list of what a site can give: the item's icon. A click on it
// asks the all-items controller for the item's description at the row.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Image;
class RectTransform;
class Sprite;
class PointerEventData;
}

namespace game {
class AutoGatherAllItemsController;
}

namespace game::worldmap {

class AutoGatherAllItemView : public platform::Behaviour {
    HF_TYPE_BODY(AutoGatherAllItemView)
public:
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::RectTransform> rect;
    std::int32_t itemId = 0;

    // The count is not shown.
    void Initialize(std::int32_t count, const platform::Sprite* sprite, std::int32_t id);
    // Where a click sends the row's item.
    void BindClick(AutoGatherAllItemsController* controller);
    void OnClicked(platform::PointerEventData& eventData);

private:
    platform::WeakRef<AutoGatherAllItemsController> controller_;
};
HF_TYPE(AutoGatherAllItemView, "Scripts.Map.AutoGather.AutoGatherAllItemView", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(AutoGatherAllItemView, icon, rect, itemId)

}  // namespace game::worldmap
