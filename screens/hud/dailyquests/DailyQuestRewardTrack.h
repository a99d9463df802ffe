#pragma once
// The reward marks over the points bar. A mark's button previews a reward not
// yet reached and collects a ready one (then shows what came); the first
// mark's button is the tutorial's FirstRewardButton.

#include <cstdint>
#include <vector>

#include "framework/views/UIPanel.h"
#include "game/progression/dailyquests/DailyQuestEntities.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/RectTransform.h"
#include "screens/hud/rewards/RewardIconCatalog.h"
#include "screens/hud/dailyquests/DailyQuestPointsBar.h"
#include "screens/hud/dailyquests/DailyQuestPopups.h"
#include "screens/hud/dailyquests/DailyQuestRewardMark.h"

namespace game::hud {

class DailyQuestRewardTrack : public framework::UIPanel {
    HF_TYPE_BODY(DailyQuestRewardTrack)
public:
    platform::WeakRef<DailyQuestRewardMark> markTemplate;
    platform::WeakRef<DailyQuestPointsBar> pointsBar;
    // The shipped catalogue when not set.
    const RewardIconCatalog* iconCatalog = nullptr;
    platform::WeakRef<DailyRewardPreviewPopup> previewPopup;
    platform::WeakRef<MailAndDailyQuestNotificationView> notificationView;

    void BuildRewards(const std::vector<DailyQuestRewardEntity*>& rewards);
    void SetProgress(const std::vector<DailyQuestRewardEntity*>& orderedRewards, std::int32_t points);
    // What a press on a mark's button does.
    void OnMarkPressed(DailyQuestRewardMark& mark);
    const std::vector<platform::WeakRef<DailyQuestRewardMark>>& Marks() const { return marks_; }

private:
    std::vector<platform::WeakRef<DailyQuestRewardMark>> marks_;
};
HF_TYPE(DailyQuestRewardTrack, "Survival.UI.DailyQuests.DailyQuestRewardTrack", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(DailyQuestRewardTrack, framework::UIPanel, markTemplate, pointsBar, iconCatalog, previewPopup,
                  notificationView)

}  // namespace game::hud
