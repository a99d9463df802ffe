#pragma once
// What the daily quests tell the bus: a quest of the day was made, its task
// completed, its points were taken; a reward tier was taken.

#include <cstdint>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct DailyQuestGenerated : framework::IEvent {
    HF_EVENT_BODY(DailyQuestGenerated)
    explicit DailyQuestGenerated(std::int32_t questId = 0) : QuestId(questId) {}
    std::int32_t QuestId;
};
HF_TYPE(DailyQuestGenerated, "Scripts.Quests.DailyQuestGenerated", HF_BASES(framework::IEvent), .module = "Game")

struct DailyQuestComplete : framework::IEvent {
    HF_EVENT_BODY(DailyQuestComplete)
    explicit DailyQuestComplete(std::int32_t questId = 0) : QuestId(questId) {}
    std::int32_t QuestId;
};
HF_TYPE(DailyQuestComplete, "Scripts.Quests.DailyQuestComplete", HF_BASES(framework::IEvent), .module = "Game")

struct DailyQuestClaimed : framework::IEvent {
    HF_EVENT_BODY(DailyQuestClaimed)
    explicit DailyQuestClaimed(std::int32_t questId = 0) : QuestId(questId) {}
    std::int32_t QuestId;
};
HF_TYPE(DailyQuestClaimed, "Scripts.Quests.DailyQuestClaimed", HF_BASES(framework::IEvent), .module = "Game")

// Points: the tier's required points.
struct DailyRewardClaimed : framework::IEvent {
    HF_EVENT_BODY(DailyRewardClaimed)
    explicit DailyRewardClaimed(std::int32_t points = 0) : Points(points) {}
    std::int32_t Points;
};
HF_TYPE(DailyRewardClaimed, "Scripts.Quests.DailyRewardClaimed", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
