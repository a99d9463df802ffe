#pragma once
// The order of the quest window's story quests: completed ones first, then the
// lower priority, then the lower id. Absent entries sort last. The same rule
// serves entities, infos and bare (id, priority, completed) triples.

#include <cstdint>

namespace game {

class IQuestEntity;
class IQuestInfo;

class QuestPriorityComparer {
public:
    // -1 when a comes first, 1 when b does, 0 when they are equal.
    static int Compare(std::int64_t idA, std::int32_t priorityA, bool completedA, std::int64_t idB,
                       std::int32_t priorityB, bool completedB);
    int operator()(const IQuestEntity* a, const IQuestEntity* b) const;
    int operator()(const IQuestInfo* a, const IQuestInfo* b) const;
    // For std::sort: a strictly before b.
    bool Less(const IQuestInfo* a, const IQuestInfo* b) const { return (*this)(a, b) < 0; }
};

}  // namespace game
