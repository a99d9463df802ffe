#pragma once
// One badge of a reward badge list: the reward's icon and its quantity.

#include <cstdint>

namespace platform {
class Sprite;
}

namespace game::shop {

class RewardBadgeEntry {
public:
    RewardBadgeEntry() = default;
    RewardBadgeEntry(const platform::Sprite* sprite, std::int32_t quantity) : sprite_(sprite), quantity_(quantity) {}

    const platform::Sprite* Sprite() const { return sprite_; }
    void SetSprite(const platform::Sprite* sprite) { sprite_ = sprite; }
    std::int32_t Quantity() const { return quantity_; }
    void SetQuantity(std::int32_t quantity) { quantity_ = quantity; }

private:
    const platform::Sprite* sprite_ = nullptr;
    std::int32_t quantity_ = 0;
};

}  // namespace game::shop
