/*
 * Times two calculations on the rooms of a base, with no engine or scene. Both start from the wall
 * list of one generated layout and find its rooms; one goes on to lay the roof, the other to
 * choose what a raid will hit. The layout is built once before each timing loop and is constant
 * during it, so only the calculations are measured.
 */
#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

#include "game/building/BuildingItem.h"
#include "game/building/BuildingRooms.h"
#include "game/building/HomeGridLayout.h"
#include "game/building/roof/RoofShingles.h"
#include "game/building/waves/RaidTargets.h"
#include "platform/runtime/Random.h"

namespace {

using game::BuildingCell;
using game::CellEdge;

// A 24 x 20 ground (columns 1-22, rows 1-18) holding 40 rooms of 2 x 2 cells,
// one cell apart, with walls of levels 1 to 3.
struct FortyRooms {
    game::HomeGridLayout grid;
    // A deque because the targets keep pointers to these items, and adding at its end leaves
    // earlier elements where they are. Copying the struct would leave the copy's targets pointing
    // into the original.
    std::deque<game::BuildingItem> items;
    std::vector<game::WaveTarget> targets;
    game::WallList walls;

    FortyRooms() {
        grid.LastColumn = 22;
        grid.LastRow = 18;
        int rooms = 0;
        // A step of 3 leaves a free cell between rooms two cells wide. Columns start at 1, 4 and
        // so on to 19, rows at 1 to 16, which is room for 7 x 6 = 42; the count stops it at 40,
        // with five in the last row.
        for (std::int32_t j = 1; j + 1 <= 18 && rooms < 40; j += 3)
            for (std::int32_t i = 1; i + 1 <= 22 && rooms < 40; i += 3, ++rooms) {
                // Two edges on each side, eight walls per room and 320 in all. Each of the four
                // cells gives its two outer edges, so the ring is closed and has no inner walls.
                const BuildingCell ring[] = {{i, j, CellEdge::Bottom},     {i + 1, j, CellEdge::Bottom},
                                             {i + 1, j, CellEdge::Right},  {i + 1, j + 1, CellEdge::Right},
                                             {i + 1, j + 1, CellEdge::Top}, {i, j + 1, CellEdge::Top},
                                             {i, j + 1, CellEdge::Left},   {i, j, CellEdge::Left}};
                for (const BuildingCell& place : ring) {
                    game::BuildingItem& item = items.emplace_back();
                    item.MapI = place.MapI;
                    item.MapJ = place.MapJ;
                    item.Position = place.Position;
                    item.Durability = 300.0f;
                    // The level comes from the count after adding, so the walls run 2, 3, 1, 2 and
                    // so on.
                    targets.push_back({&item, game::ConstructionType::Construction,
                                       static_cast<std::int32_t>(items.size() % 3) + 1, true, false});
                    walls.push_back(place);
                }
            }
    }
};

// The roof: rooms found, paired per row and column, shingles laid, inner rooms dropped.
void BM_RoofShinglesOf40Rooms(benchmark::State& state) {
    const FortyRooms base;
    for (auto _ : state) {
        const game::RoomMap rooms = game::BuildingRooms::ReorganizeRooms(game::BuildingRooms::FindRooms(base.walls));
        game::ShingleTable roof =
            game::RoofShingles::WithoutNestedRooms(game::RoofShingles::BuildRoofShingles(rooms, base.grid));
        benchmark::DoNotOptimize(roof);
    }
}
BENCHMARK(BM_RoofShinglesOf40Rooms)->Unit(benchmark::kMillisecond);

// The raid targets: rooms found and merged, candidates collected, chances drawn.
void BM_RaidTargetsOf40Rooms(benchmark::State& state) {
    const FortyRooms base;
    // A fixed seed makes runs repeatable. The generator lives outside the loop, so its sequence
    // continues from one iteration to the next.
    platform::RandomSource random(7);
    for (auto _ : state) {
        const game::RoomMap rooms =
            game::RoofShingles::MergeNestedRooms(game::BuildingRooms::FindRooms(base.walls), base.grid);
        const auto candidates = game::RaidTargets::CollectRaidCandidates(rooms, std::nullopt, base.targets);
        auto taken = game::RaidTargets::SelectRaidTargets(candidates, {}, random);
        benchmark::DoNotOptimize(taken);
    }
}
BENCHMARK(BM_RaidTargetsOf40Rooms)->Unit(benchmark::kMillisecond);

} // namespace
