/*
 * Writes a reward's icon and count, or an overflow count, into widgets that may each be unset.
 */
#include "screens/shop/offers/RewardBadgeCell.h"

#include <string>

namespace game::shop {

void RewardBadgeCell::Set(const platform::Sprite* sprite, std::int32_t quantity) {
    if (platform::Image* icon = image.Get()) icon->sprite = const_cast<platform::Sprite*>(sprite);
    if (platform::Text* text = quantityText.Get()) text->SetText(std::to_string(quantity));
}

void RewardBadgeCell::SetOverflow(std::int32_t quantity) {
    // The icon is left as it was.
    if (platform::Text* text = quantityText.Get()) text->SetText("+" + std::to_string(quantity));
}

}  // namespace game::shop
