#pragma once
// The read-only view of one quest that the quest screens list: a story quest
// or one of the NPCs' quest slots. The properties come in the order the quest
// window reads them; an info may be a snapshot or read its quest live.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/progression/quests/QuestData.h"
#include "game/progression/quests/TaskData.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TimeSpan.h"

namespace game {

class IQuestInfo {
public:
    using RewardMap = std::map<std::int32_t, std::int32_t>;
    virtual ~IQuestInfo() = default;

    // The quest's id (story quests) or the slot's index (NPC quests).
    virtual std::int64_t Id() const = 0;
    virtual MentorType Mentor() const = 0;
    virtual const std::string& Description() const = 0;
    virtual const std::string& Hint() const = 0;
    virtual std::int32_t TargetCount() const = 0;
    virtual std::int32_t SkipPrice() const = 0;
    virtual TaskColour GoalColour() const = 0;
    virtual const std::string& GoalIcon() const = 0;
    virtual const std::string& GoalTitle() const = 0;
    // Item id to count; null when the quest pays no items.
    virtual const RewardMap* Rewards() const = 0;
    virtual bool HasLifetime() const = 0;
    virtual bool IsCountable() const = 0;
    virtual bool IsSkipable() const = 0;
    virtual bool IsAutoComplete() const = 0;
    virtual QuestStatus Status() const = 0;
    virtual bool IsCanBeManuallyCompletedNow() const = 0;
    virtual std::int32_t Priority() const = 0;
    virtual std::int32_t RewardExperience() const = 0;
    // Shown when there are no reward icons; none for most quests.
    virtual std::optional<std::string> RewardMessage() const = 0;
    virtual std::int32_t CountProgress() const = 0;
    virtual platform::TimeSpan TimeLeft() const = 0;

    // Raised with the info itself when its progress or its skip price changes.
    virtual platform::Event<const IQuestInfo&>& CounterChanged() = 0;
    virtual platform::Event<const IQuestInfo&>& SkipPriceChanged() = 0;
    // The player looked at the quest in the window.
    virtual void MarkSeen() = 0;
};

} // namespace game
