/*
 * Builds a mark for each reward, passes progress to the points bar and answers presses on the
 * marks. BuildRewards comes first, as SetProgress redraws the marks it made. Both need the rewards
 * in the same order, or the fill will not line up with the marks.
 */
#include "screens/hud/dailyquests/DailyQuestRewardTrack.h"

#include "platform/assets/Resources.h"
#include "platform/engine/ObjectApi.h"
#include "screens/hud/dailyquests/TutorialMarking.h"
#include "screens/hud/rewards/RewardIconCatalog.h"

namespace game::hud {

void DailyQuestRewardTrack::BuildRewards(const std::vector<DailyQuestRewardEntity*>& rewards) {
    const DailyQuestRewardMark* original = markTemplate.Get();
    // Returns before anything is cleared, so an empty list leaves the earlier marks standing.
    if (rewards.empty() || !original) return;
    // This drops just the references. The old objects are destroyed by the bar's SetMarks, which
    // removes children of its holder that are not in the new list.
    marks_.clear();
    const RewardIconCatalog* catalog =
        iconCatalog ? iconCatalog : platform::Resources::Load<RewardIconCatalog>(RewardIconCatalog::kResource);
    std::vector<platform::RectTransform*> rects;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        DailyQuestRewardEntity* reward = rewards[i];
        if (!reward) continue;
        const platform::Sprite* sprite = nullptr;
        if (catalog) catalog->TryGetIcon(reward->Config().RewardIcon, sprite);
        // The clone starts under the track; SetMarks moves it to the bar's holder.
        DailyQuestRewardMark& mark = platform::Instantiate(*original, &GetGameObject().GetTransform());
        mark.GetGameObject().SetActive(true);
        // With four rewards, the one at index 3 is the last and uses the last pair.
        mark.Init(reward, reward->Config().Id, reward->Config().PointsRequired, sprite, i + 1 == rewards.size());
        if (platform::Button* button = mark.takeButton.Get()) {
            platform::WeakRef<DailyQuestRewardMark> weak(&mark);
            button->onClick.AddListener(std::function<void()>([this, weak] {
                if (DailyQuestRewardMark* pressed = weak.Get()) OnMarkPressed(*pressed);
            }));
        }
        marks_.emplace_back(&mark);
        // Init leaves the state undrawn, so without this the mark would keep the template's look
        // until the next update.
        mark.UpdateState();
        rects.push_back(mark.GetGameObject().GetComponent<platform::RectTransform>());
    }
    if (DailyQuestRewardMark* first = marks_.empty() ? nullptr : marks_.front().Get())
        if (platform::Button* button = first->takeButton.Get())
            MarkForTutorial(button->GetGameObject(), general::ReferenceConstants::FirstRewardButton);
    if (DailyQuestPointsBar* bar = pointsBar.Get()) bar->SetMarks(rects);
}

void DailyQuestRewardTrack::SetProgress(const std::vector<DailyQuestRewardEntity*>& orderedRewards,
                                        std::int32_t points) {
    if (orderedRewards.empty()) return;
    // The leading 0 is the bar's left end: rewards at 20 and 50 give {0, 20, 50}, two segments for
    // two marks.
    std::vector<std::int32_t> required{0};
    for (const DailyQuestRewardEntity* reward : orderedRewards)
        if (reward) required.push_back(reward->Config().PointsRequired);
    if (DailyQuestPointsBar* bar = pointsBar.Get()) bar->SetProgress(required, points);
    for (const auto& mark : marks_)
        if (DailyQuestRewardMark* live = mark.Get()) live->UpdateState();
}

void DailyQuestRewardTrack::OnMarkPressed(DailyQuestRewardMark& mark) {
    DailyQuestRewardEntity* reward = mark.Reward();
    if (!reward) return;
    // Read before Collect, so the popup does not depend on the entity's state afterwards.
    const std::int32_t rewardId = reward->Config().RewardId;
    // A reward that is not enabled is just previewed, and nothing is collected.
    if (!reward->IsEnabled()) {
        if (DailyRewardPreviewPopup* popup = previewPopup.Get()) popup->Show(rewardId);
        return;
    }
    // If the collect is refused, no received popup opens.
    if (!reward->Collect()) return;
    if (MailAndDailyQuestNotificationView* view = notificationView.Get()) view->ShowReward(rewardId);
}

}  // namespace game::hud
