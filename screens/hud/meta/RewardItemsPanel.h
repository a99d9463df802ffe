#pragma once
// A panel that lists reward items as "name xcount" lines in one label: the
// items of a reward id, of several reward ids, or a list given by its caller.
// The display mode is how its owner wants the list framed (3 for an ordinary
// list, 4 for a premium one); the panel keeps it for its look.

#include <cstdint>
#include <string>
#include <vector>

#include "game/items/RewardRows.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"

namespace game::hud {

class RewardItemsPanel : public platform::Behaviour {
    HF_TYPE_BODY(RewardItemsPanel)
public:
    platform::WeakRef<platform::Text> label;
    std::int32_t displayMode = 3;

    void ShowItems(std::vector<RewardItem> items);
    // The items of one reward; the second argument is the slot count (-1: all).
    void InitializeReward(std::int32_t rewardId, std::int32_t slots);
    void ShowOfferRewards(const std::vector<std::int32_t>& rewardIds, std::int32_t slots);

    const std::vector<RewardItem>& Shown() const { return shown_; }

private:
    std::vector<RewardItem> shown_;
};
HF_TYPE(RewardItemsPanel, "Survival.UI.Rewards.RewardItemsPanel", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RewardItemsPanel, label, displayMode)

}  // namespace game::hud
