#pragma once
// The seasonal event's reward popup: a title and a row of reward icons with
// their counts beside a point.
//
// A reward whose item the catalogue does not know shows the default icon with
// a warning (an item without a picture shows it too), and the other rewards
// still show. Rewards beyond the popup's
// cells are left out with a warning; the popup shows the ones that fit.

#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/tooltips/ItemIconCountView.h"
#include "screens/hud/tooltips/TooltipPopup.h"

namespace game::hud {

class RewardIconCatalog;

struct EventReward {
    std::int32_t itemId = 0;
    std::int32_t amount = 0;
};

class EventRewardPopup : public TooltipPopup {
    HF_TYPE_BODY(EventRewardPopup)
public:
    static constexpr const char* kTitleKey = "Event_Halloween/Halloween_Button_Reward";

    std::vector<platform::WeakRef<ItemIconCountView>> rewardCells;

    void Show(const std::vector<EventReward>& rewards, platform::Vector3 worldPosition);

    // Tests may set their own; the shipped catalogue otherwise.
    const RewardIconCatalog* iconCatalog = nullptr;

private:
    const platform::Sprite* IconOf(std::int32_t itemId) const;
};
HF_TYPE(EventRewardPopup, "Survival.UI.Tooltips.EventRewardPopup", HF_BASES(TooltipPopup), .module = "Game")
HF_RECORD_DERIVED(EventRewardPopup, TooltipPopup, rewardCells)

}  // namespace game::hud
