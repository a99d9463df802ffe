#include "game/monetisation/rewards/views/RewardUIElement.h"

#include <string>

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game {

void RewardUIElement::Initialize(std::int32_t rewardId, std::int32_t index, std::int32_t offerId) {
    for (const auto& child : childElements)
        if (RewardUIElement* element = child.Get(); element && element != this) element->Initialize(rewardId, index, offerId);
    const RewardItem* item = ItemAt(rewardId, index);
    const IItemBase* definition = nullptr;
    if (item)
        if (ItemController* catalogue = ItemController::Controller()) definition = catalogue->GetItemConfigByName(item->ItemName);
    if (platform::Image* image = icon.Get()) {
        const platform::Sprite* sprite = definition ? definition->ItemIcon() : nullptr;
        image->sprite = const_cast<platform::Sprite*>(sprite);
        image->SetEnabled(sprite != nullptr);
    }
    if (platform::Text* label = count.Get()) label->SetText(item && item->Count >= 2 ? std::to_string(item->Count) : "");
}

const RewardItem* RewardUIElement::ItemAt(std::int32_t rewardId, std::int32_t index) const {
    const RewardsController* controller = IControllerHandler<RewardsController>::GetController();
    const RewardProvider* rewards = controller ? controller->GetModel() : nullptr;
    if (!rewards || index < 0) return nullptr;
    const std::vector<RewardItem>& items = rewards->GetRewardItems(rewardId);
    return static_cast<std::size_t>(index) < items.size() ? &items[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace game
