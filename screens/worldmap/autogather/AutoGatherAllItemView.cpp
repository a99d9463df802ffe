#include "screens/worldmap/autogather/AutoGatherAllItemView.h"

#include "game/map/autogather/AutoGatherAllItemsController.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "ui/general/PointerClickRelay.h"

namespace game::worldmap {

void AutoGatherAllItemView::Initialize(std::int32_t, const platform::Sprite* sprite, std::int32_t id) {
    if (platform::Image* image = icon.Get()) image->sprite = const_cast<platform::Sprite*>(sprite);
    itemId = id;
}

void AutoGatherAllItemView::BindClick(AutoGatherAllItemsController* controller) {
    controller_ = controller;
    // The row is reused for other items: only the newest binding may answer.
    auto& clicked = general::PointerClickRelay::GetOrAdd(GetGameObject()).Clicked();
    clicked.Clear();
    clicked.Add({this, &AutoGatherAllItemView::OnClicked});
}

void AutoGatherAllItemView::OnClicked(platform::PointerEventData&) {
    AutoGatherAllItemsController* controller = controller_.Get();
    if (!controller) return;
    platform::RectTransform* anchor = rect.Get() ? rect.Get() : GetGameObject().GetComponent<platform::RectTransform>();
    controller->ShowItemInfo(controller->GetItem(itemId), anchor);
}

}  // namespace game::worldmap
