#pragma once
// A reward badge: an icon and its quantity, or, as the overflow badge of a
// list, "+" and the number of badges left out.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace platform {
class Sprite;
}

namespace game::shop {

class RewardBadgeCell : public platform::Behaviour {
    HF_TYPE_BODY(RewardBadgeCell)
public:
    platform::WeakRef<platform::Image> image;
    platform::WeakRef<platform::Text> quantityText;

    void Set(const platform::Sprite* sprite, std::int32_t quantity);
    void SetOverflow(std::int32_t quantity);
};
HF_TYPE(RewardBadgeCell, "Survival.Offers.RewardBadgeCell", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RewardBadgeCell, image, quantityText)

}  // namespace game::shop
