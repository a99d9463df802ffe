#pragma once
// The one-time repair of the home base: every item that can be ruined and was
// saved at durability 0 or below gets its blueprint's full durability back,
// once per player (the flag "isFixProblemWithTimer" remembers it).

namespace game {

class BuildingItemsModel;

class RuinedItemsRepair {
public:
    static constexpr const char* kDoneFlag = "isFixProblemWithTimer";

    // Repairs and requests a save unless done before; a failure is logged under
    // the flag's name and start-up goes on. True when the repair ran now.
    static bool RunOnce(BuildingItemsModel& model);
};

} // namespace game
