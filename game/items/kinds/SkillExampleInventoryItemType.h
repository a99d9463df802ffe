#pragma once
// A skill-book item: using one applies its stats to the current player's
// stats (multiplier 1, events on) and plays its use sound. A new object holds
// a stack of 1.

#include <memory>

#include "game/items/InventoryItemBase.h"

namespace game::audio {
struct AudioClipInfo;
}

namespace game {

class SkillExampleInventoryItemType : public InventoryItemBase {
public:
    // Played on every successful use; none by default.
    std::shared_ptr<audio::AudioClipInfo> audioClipWhenUsed;

    std::unique_ptr<InventoryItemBase> Clone() const override;
    // The base rows without the second one.
    ItemInfo GetInfo() const override;
    // The base notice, then the stats on the player.
    void NotifyItemUsed(std::uint32_t amount, bool alsoNotifyCollection) override;
    // A refusal of the base is returned as it is; otherwise one unit is used.
    std::int32_t UseHandler() override;

protected:
    bool IsPlainItem() const override { return false; }
};

}  // namespace game
