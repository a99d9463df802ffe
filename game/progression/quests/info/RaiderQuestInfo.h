#pragma once
// The quest window's view of one of the raiders' running jobs: a snapshot of
// its slot made by the raiders' provider. A take-item job counts the player's
// own items (the bank is not counted); its goal is reached at the asked count,
// and it can be handed in only while the player is in the raiders' dialogue.

#include <string>

#include "game/progression/quests/IQuestInfo.h"
#include "game/progression/quests/slots/QuestTask.h"

namespace game {

class RaiderQuestInfo final : public IQuestInfo {
public:
    static constexpr std::int32_t kShareLootExperience = 400;

    RaiderQuestInfo(const QuestTask& task, std::int64_t id, std::string description, std::string goalTitle,
                    bool onDialogueWithRaider);

    const QuestTask& Task() const { return task_; }
    bool IsOnDialogueWithRaider() const { return onDialogue_; }
    // The job's goal is met (take-item and craft jobs only).
    bool IsGoalReached() const;

    std::int64_t Id() const override { return id_; }
    MentorType Mentor() const override { return MentorType::Raider; }
    const std::string& Description() const override { return description_; }
    const std::string& Hint() const override { return hint_; }
    std::int32_t TargetCount() const override { return task_.count; }
    std::int32_t SkipPrice() const override { return task_.price; }
    TaskColour GoalColour() const override;
    const std::string& GoalIcon() const override { return goalIcon_; }
    const std::string& GoalTitle() const override { return goalTitle_; }
    const RewardMap* Rewards() const override { return nullptr; }
    bool HasLifetime() const override { return timeLeft_.has_value(); }
    bool IsCountable() const override { return task_.count > 0; }
    bool IsSkipable() const override { return task_.price > 0; }
    bool IsAutoComplete() const override;
    QuestStatus Status() const override { return QuestStatus::InProgress; }
    bool IsCanBeManuallyCompletedNow() const override { return IsGoalReached() && onDialogue_; }
    std::int32_t Priority() const override { return static_cast<std::int32_t>(id_); }
    std::int32_t RewardExperience() const override;
    std::optional<std::string> RewardMessage() const override;
    std::int32_t CountProgress() const override;
    platform::TimeSpan TimeLeft() const override { return timeLeft_.value_or(platform::TimeSpan()); }
    platform::Event<const IQuestInfo&>& CounterChanged() override { return counterChanged_; }
    platform::Event<const IQuestInfo&>& SkipPriceChanged() override { return skipPriceChanged_; }
    void MarkSeen() override;

    void SetTimeLeft(std::optional<platform::TimeSpan> left) { timeLeft_ = left; }

private:
    QuestTask task_;
    std::int64_t id_;
    std::string description_;
    std::string goalTitle_;
    std::string hint_;
    std::string goalIcon_;
    bool onDialogue_;
    std::optional<platform::TimeSpan> timeLeft_;
    platform::Event<const IQuestInfo&> counterChanged_;
    platform::Event<const IQuestInfo&> skipPriceChanged_;
};

}  // namespace game
