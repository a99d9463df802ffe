/*
 * Plans and carries out the breaking of walls in a raid. CollectRaidCandidates peels rooms wall by
 * wall into a list, SelectRaidTargets draws which of those break, and BreakTargets sets the
 * durability of the chosen items to zero. The order of the candidate list matters: a wall stands
 * before the walls that depend on it, and the selection relies on that. Only the last step changes
 * any item.
 */
#include "game/building/waves/RaidTargets.h"

#include <algorithm>

#include "game/building/BuildingItem.h"

namespace game {
namespace {

bool StandingWall(const WaveTarget& target) {
    return target.item && target.kind == ConstructionType::Construction && target.canBeRuined &&
           target.item->Durability > 0.0f;
}

// The neighbouring cell that shares this wall: a Right wall on I = 3, J = 5 gives I = 4, J = 5.
// Top raises J and Bottom lowers it. The result is used for its cell address alone, and its
// Position is not set from the wall.
BuildingCell AcrossEdge(const BuildingCell& place) {
    BuildingCell across(place.MapI, place.MapJ);
    switch (place.Position) {
        case CellEdge::Left: across.MapI -= 1; break;
        case CellEdge::Right: across.MapI += 1; break;
        case CellEdge::Top: across.MapJ += 1; break;
        case CellEdge::Bottom: across.MapJ -= 1; break;
    }
    return across;
}

} // namespace

// Calls itself on what remains of a room after its weakest wall is taken out, passing that wall as
// the parent. A branch ends when a room has no walls, no traced outline or no standing wall on the
// outline.
std::vector<RaiderAttackedConstruction> RaidTargets::CollectRaidCandidates(const RoomMap& potentialRooms,
                                                                           const std::optional<BuildingCell>& parentCell,
                                                                           const std::vector<WaveTarget>& items) {
    std::vector<const WaveTarget*> walls;
    for (const WaveTarget& target : items)
        if (StandingWall(target)) walls.push_back(&target);
    std::vector<RaiderAttackedConstruction> candidates;
    for (const RoomMap::Entry* room : potentialRooms.Entries()) {
        if (room->walls.empty()) continue;
        // The room is traced on its own, so the first outline found comes from this room's walls
        // and no other's.
        RoomMap alone;
        alone.Add(room->key, room->walls);
        const RoomMap traced = BuildingRooms::TraceRooms(alone);
        const std::vector<const RoomMap::Entry*> outlines = traced.Entries();
        if (outlines.empty()) continue;
        const WaveTarget* weakest = nullptr;
        for (const WaveTarget* wall : walls) {
            const BuildingCell address = wall->item->Address();
            const bool onOutline = std::any_of(outlines.front()->walls.begin(), outlines.front()->walls.end(),
                                               [&](const BuildingCell& place) { return SamePlace(place, address); });
            // The strict comparison keeps the first of equally weak walls in the order of items:
            // levels 3, 1, 1 pick the second wall.
            if (onOutline && (!weakest || wall->level < weakest->level)) weakest = wall;
        }
        if (!weakest) continue;
        const BuildingCell address = weakest->item->Address();
        WallList rest = room->walls;
        const auto place = std::find_if(rest.begin(), rest.end(),
                                        [&](const BuildingCell& each) { return SamePlace(each, address); });
        if (place == rest.end()) continue;
        // A copy is needed, because erasing from rest invalidates the iterator while the place is
        // still used as the parent below.
        const BuildingCell taken = *place;
        // Added before the recursive results, so a parent always precedes the candidates behind
        // it.
        candidates.emplace_back(taken, weakest->level, parentCell);
        rest.erase(place);
        RoomMap left;
        left.Add(room->key, std::move(rest));
        std::vector<RaiderAttackedConstruction> behind = CollectRaidCandidates(BuildingRooms::PruneRooms(left), taken, items);
        candidates.insert(candidates.end(), behind.begin(), behind.end());
    }
    return candidates;
}

std::vector<BuildingCell> RaidTargets::SelectRaidTargets(const std::vector<RaiderAttackedConstruction>& candidates,
                                                         const RaidChances& chances, platform::RandomSource& random) {
    std::vector<BuildingCell> taken;
    for (const RaiderAttackedConstruction& candidate : candidates) {
        // Drawn before any test, so every candidate uses up one number and a skipped one does not
        // shift the draws of those after it.
        const std::int32_t a = random.Range(0, 100);
        std::optional<std::int32_t> chance;
        switch (candidate.level) {
            case 1: chance = chances.level1; break;
            case 2: chance = chances.level2; break;
            case 3: chance = chances.level3; break;
            case 4: chance = chances.level4; break;
            default: break;
        }
        // A chance of 75 lets draws 0 to 74 through, 100 lets all through and -1 none. Levels
        // outside 1 to 4 have no chance and never break.
        if (!chance || a >= *chance) continue;
        // One look at the walls taken so far is enough, as the parent came earlier in the list.
        // When a parent holds, everything behind it holds too, whatever it draws.
        const bool parentTaken =
            !candidate.parentCell || std::any_of(taken.begin(), taken.end(), [&](const BuildingCell& each) {
                return SamePlace(each, *candidate.parentCell);
            });
        if (parentTaken) taken.push_back(candidate.cell);
    }
    return taken;
}

void RaidTargets::BreakTargets(const std::vector<BuildingCell>& places, const std::vector<WaveTarget>& items) {
    // Gathered once before any damage, so the list does not change as items break. Setting an item
    // that two places reach to zero again has no further effect.
    std::vector<const WaveTarget*> damageable;
    for (const WaveTarget& target : items)
        if (target.item && (target.canBeRuined || target.defence) && target.item->Durability > 0.0f)
            damageable.push_back(&target);
    for (const BuildingCell& place : places) {
        const BuildingCell across = AcrossEdge(place);
        for (const WaveTarget* target : damageable) {
            BuildingItem& item = *target->item;
            if (target->kind == ConstructionType::Construction && SamePlace(item.Address(), place))
                item.Durability = 0.0f;
            if (target->defence && item.MapI == across.MapI && item.MapJ == across.MapJ) item.Durability = 0.0f;
        }
    }
}

} // namespace game
