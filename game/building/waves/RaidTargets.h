#pragma once
// The walls a raider attack breaks. Each room gives its weakest standing wall
// of its outline as a candidate; what the room has left once that wall is
// gone gives the next candidates, each of which may break only after the one
// before it. The candidates then break by their level's chance.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/building/BuildingCell.h"
#include "game/building/BuildingRooms.h"
#include "game/building/waves/RaiderAttackedConstruction.h"
#include "game/building/waves/WaveTarget.h"
#include "platform/runtime/Random.h"

namespace game {

// Chances in 100 by wall level; a chance of 0 or below never breaks.
struct RaidChances {
    std::int32_t level1 = 100;
    std::int32_t level2 = 75;
    std::int32_t level3 = 50;
    std::int32_t level4 = -1;
};

class RaidTargets {
public:
    static bool SamePlace(const BuildingCell& a, const BuildingCell& b) {
        return a.MapI == b.MapI && a.MapJ == b.MapJ && a.Position == b.Position;
    }
    // The candidates of every room of potentialRooms, each room's own after
    // those behind it; parentCell is the wall that must break first.
    static std::vector<RaiderAttackedConstruction> CollectRaidCandidates(const RoomMap& potentialRooms,
                                                                         const std::optional<BuildingCell>& parentCell,
                                                                         const std::vector<WaveTarget>& items);
    // One draw of 0..99 per candidate, in order.
    static std::vector<BuildingCell> SelectRaidTargets(const std::vector<RaiderAttackedConstruction>& candidates,
                                                       const RaidChances& chances, platform::RandomSource& random);
    // Breaks the standing wall on each place and the standing defence on the
    // cell across that wall's edge.
    static void BreakTargets(const std::vector<BuildingCell>& places, const std::vector<WaveTarget>& items);
};

} // namespace game
