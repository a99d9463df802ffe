#pragma once
// Whether a story quest is completed, as a location's save asks it. The quest
// manager (progression) is one; it is found among the game core's state
// managers.

#include <cstdint>

namespace game {

class ICompletedQuests {
public:
    virtual ~ICompletedQuests() = default;
    virtual bool IsQuestCompleted(std::int64_t id) const = 0;
};

} // namespace game
