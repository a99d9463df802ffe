#pragma once
// What the map's location conditions read of the quests: which are completed,
// the ids of the active ones, and a call when one starts. The quest manager
// serves it among the game core's managers.

#include <cstdint>
#include <vector>

#include "game/locations/save/ICompletedQuests.h"
#include "platform/runtime/Event.h"

namespace game {

class IQuestEntity;

class IMapQuests : public ICompletedQuests {
public:
    virtual std::vector<std::int64_t> ActiveQuestIds() const = 0;
    virtual platform::Event<IQuestEntity&>& QuestStarted() = 0;
};

} // namespace game
