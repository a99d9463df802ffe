/*
 * Counts events and item amounts towards a quest's target; an empty item list counts as fully
 * reached, an absent one does not.
 */
#include "game/locations/quests/MiaQuestTypes.h"

#include <algorithm>

namespace game {

bool MiaQuest::ItemsReached() const {
    return items && std::all_of(items->begin(), items->end(), [](const ItemMiaQuest& target) { return target.Reached(); });
}

void MiaQuest::CountOne() {
    ++countFact;
    if (countFact >= count) status = MiaQuestStatus::Success;
}

} // namespace game
