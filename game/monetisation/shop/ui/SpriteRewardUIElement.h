#pragma once
// One item of a reward shown as a picture: the image takes the icon of the
// reward's item at the given index, and hides when the catalogue has none.

#include <cstdint>

#include "game/monetisation/rewards/views/RewardUIElement.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Image;
}

namespace game {

class SpriteRewardUIElement : public RewardUIElement {
    HF_TYPE_BODY(SpriteRewardUIElement)
public:
    platform::WeakRef<platform::Image> image;

    void Initialize(std::int32_t rewardId, std::int32_t index, std::int32_t offerId) override;
};
HF_TYPE(SpriteRewardUIElement, "Scripts.Shop.View.SpriteRewardUIElement", HF_BASES(RewardUIElement), .module = "Game")
HF_RECORD_DERIVED(SpriteRewardUIElement, RewardUIElement, image)

}  // namespace game
