#pragma once
// How the quest window lists one of the adventurer's running slots: a
// snapshot filled from the slot, rebuilt each time the window asks. Looking
// at it marks the slot shown.
#include <memory>
#include <vector>

#include "game/progression/quests/IQuestInfo.h"

namespace game {

class Quest;

class AdventurerQuestInfo : public IQuestInfo {
public:
    // What every adventurer's quest pays.
    static const RewardMap kRewards;

    // One info per adventurer slot that is accepted or has its item in hand, in slot order.
    static std::vector<std::unique_ptr<AdventurerQuestInfo>> FromSlots(const Quest& quest);

    std::int64_t Id() const override { return id_; }
    MentorType Mentor() const override { return MentorType::Adventurer; }
    const std::string& Description() const override { return description_; }
    const std::string& Hint() const override { return hint_; }
    std::int32_t TargetCount() const override { return targetCount_; }
    std::int32_t SkipPrice() const override { return skipPrice_; }
    TaskColour GoalColour() const override { return TaskColour::Green; }
    const std::string& GoalIcon() const override { return goalIcon_; }
    const std::string& GoalTitle() const override { return goalTitle_; }
    const RewardMap* Rewards() const override { return rewards_; }
    bool HasLifetime() const override { return hasLifetime_; }
    bool IsCountable() const override { return targetCount_ > 0; }
    bool IsSkipable() const override { return skipPrice_ > 0; }
    bool IsAutoComplete() const override { return true; }
    QuestStatus Status() const override { return QuestStatus::InProgress; }
    bool IsCanBeManuallyCompletedNow() const override { return false; }
    std::int32_t Priority() const override { return 0; }
    std::int32_t RewardExperience() const override { return 0; }
    std::optional<std::string> RewardMessage() const override { return std::nullopt; }
    std::int32_t CountProgress() const override { return countProgress_; }
    platform::TimeSpan TimeLeft() const override { return timeLeft_; }
    // Listeners only: a snapshot never changes, so neither event is raised.
    platform::Event<const IQuestInfo&>& CounterChanged() override { return counterChanged_; }
    platform::Event<const IQuestInfo&>& SkipPriceChanged() override { return skipPriceChanged_; }
    // Marks the slot shown through the scene's quest slots (none: nothing to mark).
    void MarkSeen() override;
    bool IsCompleted() const { return false; }

    void SetId(std::int64_t id) { id_ = id; }
    void SetDescription(std::string text) { description_ = std::move(text); }
    void SetHint(std::string text) { hint_ = std::move(text); }
    void SetTargetCount(std::int32_t count) { targetCount_ = count; }
    void SetSkipPrice(std::int32_t price) { skipPrice_ = price; }
    void SetGoalIcon(std::string icon) { goalIcon_ = std::move(icon); }
    void SetGoalTitle(std::string text) { goalTitle_ = std::move(text); }
    void SetRewards(const RewardMap* rewards) { rewards_ = rewards; }
    void SetHasLifetime(bool has) { hasLifetime_ = has; }
    void SetCountProgress(std::int32_t count) { countProgress_ = count; }
    void SetTimeLeft(platform::TimeSpan left) { timeLeft_ = left; }

private:
    std::int64_t id_ = 0;
    std::string description_;
    std::string hint_;
    std::int32_t targetCount_ = 0;
    std::int32_t skipPrice_ = 0;
    std::string goalIcon_;
    std::string goalTitle_;
    const RewardMap* rewards_ = nullptr;
    bool hasLifetime_ = false;
    std::int32_t countProgress_ = 0;
    platform::TimeSpan timeLeft_;
    platform::Event<const IQuestInfo&> counterChanged_;
    platform::Event<const IQuestInfo&> skipPriceChanged_;
};

} // namespace game
