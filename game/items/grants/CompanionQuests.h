#pragma once
// What item grants need of the companion quest chain: a recount of its collect
// quests from the inventory. The chain, present only in some scenes, sets
// itself as current while it lives; callers skip it when none is set.

namespace game {

class CompanionQuests {
public:
    virtual ~CompanionQuests() = default;
    virtual void RecountCollectQuests() = 0;

    // Of the running engine; null when no chain is in the scene.
    static CompanionQuests* Current();
    static void SetCurrent(CompanionQuests* quests);
};

} // namespace game
