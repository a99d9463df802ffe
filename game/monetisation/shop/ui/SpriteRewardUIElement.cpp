/*
 * Looks up a reward's item in the catalogue and puts its icon on the image.
 */
#include "game/monetisation/shop/ui/SpriteRewardUIElement.h"

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/widgets/Image.h"

namespace game {

void SpriteRewardUIElement::Initialize(std::int32_t rewardId, std::int32_t index, std::int32_t offerId) {
    RewardUIElement::Initialize(rewardId, index, offerId);
    platform::Image* picture = image.Get();
    if (!picture) return;
    const RewardItem* item = ItemAt(rewardId, index);
    const IItemBase* definition = nullptr;
    if (item)
        if (ItemController* catalogue = ItemController::Controller()) definition = catalogue->GetItemConfigByName(item->ItemName);
    // Null if the item, the catalogue, its entry or the icon is missing. The image is then
    // disabled, and a later call that finds an icon enables it again.
    const platform::Sprite* sprite = definition ? definition->ItemIcon() : nullptr;
    picture->sprite = const_cast<platform::Sprite*>(sprite);
    picture->SetEnabled(sprite != nullptr);
}

}  // namespace game
