#pragma once
// The quest window's view of one story quest. It reads its entity live, so a
// quest that progresses while shown shows the new count, and forwards the
// entity's progress notice as CounterChanged for as long as the info lives:
// the subscription is scoped, so dropping an info detaches it.
//
// A story quest saves no start time, so one with a lifetime shows its whole
// lifetime as TimeLeft. A destroyed entity reads as an empty Disabled quest.

#include <string>

#include "game/progression/quests/IQuestInfo.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class IQuestEntity;
class IQuestState;
class QuestEntity;

class MainQuestInfo final : public IQuestInfo {
public:
    explicit MainQuestInfo(IQuestEntity& entity);
    MainQuestInfo(const MainQuestInfo&) = delete;
    MainQuestInfo& operator=(const MainQuestInfo&) = delete;

    // The entity's row and saved record (empty ones once the entity is gone).
    const QuestData& Data() const;
    const IQuestState* State() const;

    std::int64_t Id() const override { return Data().Id(); }
    MentorType Mentor() const override { return Data().Mentor(); }
    const std::string& Description() const override;
    const std::string& Hint() const override;
    std::int32_t TargetCount() const override;
    std::int32_t SkipPrice() const override;
    TaskColour GoalColour() const override;
    const std::string& GoalIcon() const override;
    const std::string& GoalTitle() const override;
    const RewardMap* Rewards() const override { return Data().reward ? &*Data().reward : nullptr; }
    bool HasLifetime() const override { return Data().HasLifetime(); }
    bool IsCountable() const override;
    bool IsSkipable() const override;
    bool IsAutoComplete() const override { return false; }
    QuestStatus Status() const override;
    bool IsCanBeManuallyCompletedNow() const override { return true; }
    std::int32_t Priority() const override { return Data().Priority(); }
    std::int32_t RewardExperience() const override { return Data().Expereince(); }
    std::optional<std::string> RewardMessage() const override { return std::nullopt; }
    std::int32_t CountProgress() const override;
    platform::TimeSpan TimeLeft() const override;
    platform::Event<const IQuestInfo&>& CounterChanged() override { return counterChanged_; }
    platform::Event<const IQuestInfo&>& SkipPriceChanged() override { return skipPriceChanged_; }
    // Marks the quest shown once.
    void MarkSeen() override;

private:
    QuestEntity* Entity() const { return entity_.Get(); }
    const std::string& Translated(const std::string& term, std::string& into) const;

    platform::WeakRef<QuestEntity> entity_;
    platform::Event<const IQuestInfo&> counterChanged_;
    platform::Event<const IQuestInfo&> skipPriceChanged_;
    platform::Connection progress_;
    // The translations, redone on every read so a language change shows.
    mutable std::string description_, hint_, goalTitle_, goalIcon_;
};

}  // namespace game
