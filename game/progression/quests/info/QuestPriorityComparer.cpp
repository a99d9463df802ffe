/*
 * Both call operators settle null and identical pointers first, then reduce each quest to an id, a
 * priority and a completed flag for Compare, so entities and infos sort alike.
 */
#include "game/progression/quests/info/QuestPriorityComparer.h"

#include "game/progression/quests/IQuestInfo.h"
#include "game/progression/quests/QuestEntity.h"

namespace game {

int QuestPriorityComparer::Compare(std::int64_t idA, std::int32_t priorityA, bool completedA, std::int64_t idB,
                                   std::int32_t priorityB, bool completedB) {
    if (completedA != completedB) return completedA ? -1 : 1;
    if (priorityA != priorityB) return priorityA < priorityB ? -1 : 1;
    // Compared, not subtracted: the difference of two 64-bit ids can overflow or lose its sign
    // when narrowed to int.
    if (idA != idB) return idA < idB ? -1 : 1;
    return 0;
}

namespace {
template <class T>
int AbsentLast(const T* a, const T* b) {
    // Two nulls count as equal too. Past this line exactly one side is null, because the callers
    // hand over no other pairs.
    if (a == b) return 0;
    return a ? -1 : 1;
}
}  // namespace

int QuestPriorityComparer::operator()(const IQuestEntity* a, const IQuestEntity* b) const {
    if (a == b || !a || !b) return AbsentLast(a, b);
    return Compare(a->Data().Id(), a->Data().Priority(), a->State().Status() == QuestStatus::Completed, b->Data().Id(),
                   b->Data().Priority(), b->State().Status() == QuestStatus::Completed);
}

int QuestPriorityComparer::operator()(const IQuestInfo* a, const IQuestInfo* b) const {
    if (a == b || !a || !b) return AbsentLast(a, b);
    return Compare(a->Id(), a->Priority(), a->Status() == QuestStatus::Completed, b->Id(), b->Priority(),
                   b->Status() == QuestStatus::Completed);
}

}  // namespace game
