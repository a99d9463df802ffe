#pragma once
// The calls the building window makes into parts of the game that stand
// beside the home base: the player character's building pose, the quest tip
// on floor blueprints and the companion quest chain's build quests. Each is
// optional: an empty one is skipped. On wake the window points those still
// empty at the home scene's neighbours (BuildingWindowHomeHooks); a test sets
// its own first.

#include <cstdint>
#include <functional>

namespace platform {
class GameObject;
}

namespace game {

struct BuildingWindowHooks {
    // The player character shows its building tool and pose, and puts them away.
    std::function<void()> startPlayerBuilding;
    std::function<void()> stopPlayerBuilding;
    // A quest tip on a list entry: its object, the quest it points at and the
    // angle of its arrow in degrees; shown at once when that quest is running.
    std::function<void(platform::GameObject& entry, std::int32_t questId, float angle)> showQuestTip;
    // The companion quest chain completes the build quests whose condition holds.
    std::function<void()> checkBuildQuests;
};

} // namespace game
