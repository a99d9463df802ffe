#include "screens/lootbox/LootboxLotView.h"

#include "game/monetisation/shop/LotEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/widgets/Text.h"

namespace game::lootbox {

void LootboxLotView::ListControllerHandlers(framework::ControllerHandlerList& list) {
    LootboxPanel::ListControllerHandlers(list);
    list.Add<LootboxPurchaseController>(*this);
}

void LootboxLotView::Initialize(const LootboxConfig& config) {
    auto* purchases = framework::IControllerHandler<LootboxPurchaseController>::GetController();
    LotEntity* lot = purchases ? purchases->TryGetLot(config) : nullptr;
    lotId_ = lot ? lot->LotId() : 0;
    if (platform::GameObject* view = lotView.Get()) view->SetActive(lot != nullptr);
    if (platform::Text* text = lotName.Get(); text && lot)
        text->SetText(platform::LocalizationManager::GetTranslation(lot->Config().NameKey));
}

} // namespace game::lootbox
