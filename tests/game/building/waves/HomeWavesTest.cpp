// The home waves and the roof as computations over a base: the zombie wave's
// strikes, exposure and band, the raiders' candidates and their chances, the
// walls and defences a raid breaks, and the shingles laid over rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/building/BuildingItem.h"
#include "game/building/BuildingRooms.h"
#include "game/building/HomeGridLayout.h"
#include "game/building/roof/RoofShingles.h"
#include "game/building/waves/RaidTargets.h"
#include "game/building/waves/ZombieWave.h"
#include "tests/game/building/waves/ScriptedDraws.h"

namespace wavestest {
namespace {

using game::BuildingCell;
using game::CellEdge;
using game::ConstructionType;
using game::RoomMap;
using game::WallList;
using game::WaveDirection;
using game::WaveTarget;

// The walls of a rectangle of columns i..i+width-1 and rows j..j+depth-1.
WallList Rectangle(std::int32_t i, std::int32_t j, std::int32_t width, std::int32_t depth) {
    // Walks round the ring: bottom from left to right, right side upwards, top from right to left,
    // left side downwards. That gives 2 * (width + depth) walls, and a corner cell appears once
    // for each of its two edges. Tests index into this order: for Rectangle(3, 3, 3, 2), indices
    // 0-2 are the bottom, 3-4 the right, 5-7 the top and 8-9 the left.
    WallList walls;
    for (std::int32_t k = 0; k < width; ++k) walls.emplace_back(i + k, j, CellEdge::Bottom);
    for (std::int32_t k = 0; k < depth; ++k) walls.emplace_back(i + width - 1, j + k, CellEdge::Right);
    for (std::int32_t k = width - 1; k >= 0; --k) walls.emplace_back(i + k, j + depth - 1, CellEdge::Top);
    for (std::int32_t k = depth - 1; k >= 0; --k) walls.emplace_back(i, j + k, CellEdge::Left);
    return walls;
}

// A base of plain items: each knows its place, kind, level and durability.
struct Base {
    // A deque because targets hold pointers to these items and tests keep references to them;
    // adding at the end of a deque does not move its elements, while a growing vector would.
    std::deque<game::BuildingItem> items;
    // Parallel to items: the target at an index describes the item at the same index. Tests rely
    // on this when they change one wall by its number.
    std::vector<WaveTarget> targets;

    game::BuildingItem& Add(BuildingCell place, ConstructionType kind, std::int32_t level, float durability,
                            bool canBeRuined = true, bool defence = false) {
        game::BuildingItem& item = items.emplace_back();
        item.MapI = place.MapI;
        item.MapJ = place.MapJ;
        item.Position = place.Position;
        item.Durability = durability;
        // Kind, level and the two flags are stored only in the target; the item itself holds just
        // its place and durability.
        targets.push_back({&item, kind, level, canBeRuined, defence});
        return item;
    }
    void Walls(const WallList& places, std::int32_t level, float durability = 100.0f) {
        // Walls made here can be ruined and are no defences, by the defaults of Add.
        for (const BuildingCell& place : places) Add(place, ConstructionType::Construction, level, durability);
    }
    WallList Standing() const {
        WallList walls;
        // Only construction with durability above zero counts, so a ruined wall no longer helps to
        // enclose a room when the result is passed to FindRooms.
        for (const WaveTarget& t : targets)
            if (t.kind == ConstructionType::Construction && t.item->Durability > 0) walls.push_back(t.item->Address());
        return walls;
    }
    float DurabilityAt(const BuildingCell& place) const {
        // The first item added at the place answers, whatever its kind.
        for (const game::BuildingItem& item : items)
            if (game::RaidTargets::SamePlace(item.Address(), place)) return item.Durability;
        // Marks a place without an item. It is below zero, so a check for a standing wall treats
        // the place as not standing.
        return -1000.0f;
    }
};

game::HomeGridLayout Grid() {
    game::HomeGridLayout grid;
    // The grid is 22 columns by 18 rows, the same numbers that the property test passes to
    // DrawBand.
    grid.LastColumn = 22;
    grid.LastRow = 18;
    return grid;
}

// Zombie wave ---------------------------------------------------------------------

TEST(ZombieWave, StrikesFollowTheDaysAwayRoundedHalfToEven) {
    // The halves show the rounding: 1.5 and 2.5 both give 2, while 3.5 gives 4. At the low end 0.4
    // would round to nothing, yet even 0.0 days makes one strike; at the high end 30 days stop at
    // ten. Negative days make none.
    const struct {
        double days;
        std::int32_t strikes;
    } cases[] = {{0.4, 1}, {0.0, 1}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {9.6, 10}, {30.0, 10}, {-1.0, 0}, {-0.6, 0}};
    for (const auto& c : cases) EXPECT_EQ(game::ZombieWave::StrikeCount(c.days), c.strikes) << c.days;

    // Each strike draws its direction: 0.4 days makes one strike, 30 days ten.
    Base base;
    for (const auto& [days, strikes] : {std::pair{0.4, 1}, std::pair{30.0, 10}}) {
        // The base has no targets to draw for, so the number of draws used is the number of
        // directions alone.
        ScriptedDraws draws;
        EXPECT_EQ(game::ZombieWave::Run(base.targets, days, {}, {}, draws), strikes);
        EXPECT_EQ(draws.used, strikes) << "one direction per strike over an empty base";
    }
}

TEST(ZombieWave, OnlyTheFirstItemOfEachLineIsExposedFromEachSide) {
    // A 3 x 3 block of level-1 walls in columns 4-6 and rows 4-6; every draw hits.
    const struct {
        WaveDirection direction;
        bool (*exposed)(const game::BuildingItem&);
    } cases[] = {
        {WaveDirection::FromLeft, [](const game::BuildingItem& item) { return item.MapI == 4; }},
        {WaveDirection::FromRight, [](const game::BuildingItem& item) { return item.MapI == 6; }},
        {WaveDirection::FromBottom, [](const game::BuildingItem& item) { return item.MapJ == 4; }},
        {WaveDirection::FromTop, [](const game::BuildingItem& item) { return item.MapJ == 6; }},
    };
    for (const auto& c : cases) {
        // A new base for each direction, so that damage from one strike does not carry over into
        // the next.
        Base base;
        // All nine walls are on the left edge of their cells, so what differs between them is only
        // the position in the row or column. From the left, each of the rows 4, 5 and 6 exposes
        // its wall in column 4; from the bottom, each column exposes its wall in row 4.
        for (std::int32_t j = 4; j <= 6; ++j)
            for (std::int32_t i = 4; i <= 6; ++i) base.Add({i, j, CellEdge::Left}, ConstructionType::Construction, 1, 100);
        ScriptedDraws draws;
        game::ZombieWave::Strike(base.targets, c.direction, {1, 1}, {}, draws);
        // Nine draws and not three: the number of draws does not depend on who is exposed, which
        // keeps the sequence of later draws steady.
        EXPECT_EQ(draws.used, 9) << "every target draws, exposed or not";
        // A hit takes 40 from a wall, so an exposed one goes from 100 to 60 and the shielded ones
        // stay at 100.
        for (const game::BuildingItem& item : base.items)
            EXPECT_FLOAT_EQ(item.Durability, c.exposed(item) ? 60.0f : 100.0f)
                << static_cast<int>(c.direction) << " " << item.Key();
    }
}

TEST(ZombieWave, HitChancesByKindAndLevel) {
    // Each pair of draws brackets a limit that still counts as a hit: 80 for a level 1 wall, 70
    // for level 2, 60 for level 3. A level 4 wall is not hit even by a draw of 0. A defence is hit
    // up to 70 and loses 80 instead of 40, leaving 20. Furniture that is no defence and floors are
    // left alone.
    const struct {
        ConstructionType kind;
        std::int32_t level;
        bool defence;
        int draw;
        float left;
    } cases[] = {
        {ConstructionType::Construction, 1, false, 80, 60},  {ConstructionType::Construction, 1, false, 81, 100},
        {ConstructionType::Construction, 2, false, 70, 60},  {ConstructionType::Construction, 2, false, 71, 100},
        {ConstructionType::Construction, 3, false, 60, 60},  {ConstructionType::Construction, 3, false, 61, 100},
        {ConstructionType::Construction, 4, false, 0, 100},  {ConstructionType::Furniture, 1, true, 70, 20},
        {ConstructionType::Furniture, 1, true, 71, 100},     {ConstructionType::Furniture, 1, false, 0, 100},
        {ConstructionType::Floor, 1, false, 0, 100},
    };
    for (const auto& c : cases) {
        Base base;
        // A single target has nothing in front of it, so it is exposed and only the draw decides.
        base.Add({5, 5, CellEdge::Left}, c.kind, c.level, 100, true, c.defence);
        ScriptedDraws draws;
        draws.Percent(c.draw);
        game::ZombieWave::Strike(base.targets, WaveDirection::FromLeft, {1, 1}, {}, draws);
        EXPECT_FLOAT_EQ(base.items.front().Durability, c.left) << static_cast<int>(c.kind) << " level " << c.level
                                                               << " draw " << c.draw;
    }
}

TEST(ZombieWave, AWallBrokenInOneStrikeUncoversTheNextForTheFollowingStrike) {
    Base base;
    // With 40 durability one hit is enough to break a wall, since 40 - 40 = 0.
    base.Add({4, 4, CellEdge::Left}, ConstructionType::Construction, 1, 40);
    base.Add({5, 4, CellEdge::Left}, ConstructionType::Construction, 1, 40);
    // Outside the band: untouched whatever the draws.
    base.Add({4, 15, CellEdge::Left}, ConstructionType::Construction, 1, 40);
    // Ruins and what cannot be ruined are no targets.
    base.Add({3, 4, CellEdge::Left}, ConstructionType::Construction, 1, 0);
    base.Add({2, 4, CellEdge::Left}, ConstructionType::Construction, 1, 40, false);
    ScriptedDraws one;
    // The first draw picks the direction, number 3 of 4, which here is the left. Then comes one
    // percent draw for each of the two walls in row 4 that count as targets; the ruin, the wall
    // that cannot be ruined and the wall in row 15 take none. If they did, the script would be
    // used up differently.
    one.Push(3, 4).Percent(0).Percent(0);
    game::ZombieWave::Run(base.targets, 1.0, {1, 1}, {}, one);
    // The wall in column 4 is hit although the ruin in column 3 and the unruinable wall in column
    // 2 stand before it: what is no target gives no cover either.
    EXPECT_FLOAT_EQ(base.items[0].Durability, 0);
    EXPECT_FLOAT_EQ(base.items[1].Durability, 40) << "shielded by the wall in front in the same strike";

    ScriptedDraws next;
    // Only one percent draw this time, because the wall broken by the first run has dropped out of
    // the targets.
    next.Push(3, 4).Percent(0);
    game::ZombieWave::Run(base.targets, 1.0, {1, 1}, {}, next);
    EXPECT_FLOAT_EQ(base.items[1].Durability, 0);
    EXPECT_FLOAT_EQ(base.items[2].Durability, 40);
    // The ruin stays at exactly 0, so nothing is taken from it below zero.
    EXPECT_FLOAT_EQ(base.items[3].Durability, 0);
    EXPECT_FLOAT_EQ(base.items[4].Durability, 40);
}

TEST(ZombieWave, AGridSmallerThanTheBandDrawsTheBandInsideTheGrid) {
    // 5 rows and the band of 7: no range to draw from, so the band starts at
    // row 1 and covers every row; the 22 columns still draw from 1..15.
    ScriptedDraws draws;
    // Value 14 out of 15 choices: 22 columns less the band of 7 leave 15 starts, counted from 1,
    // so 14 gives column 15.
    draws.Push(14, 15);
    const game::WaveBand band = game::ZombieWave::DrawBand(5, 22, 7, draws);
    EXPECT_EQ(draws.used, 1);
    EXPECT_EQ(band.j, 1);
    EXPECT_EQ(band.i, 15);
    // A side of 7 equals the band and leaves 7 - 7 = 0 starts, which is treated like the too small
    // side of 3: both begin at 1 without a draw.
    const game::WaveBand both = game::ZombieWave::DrawBand(7, 3, 7, draws);
    EXPECT_EQ(both.j, 1);
    EXPECT_EQ(both.i, 1);
    EXPECT_EQ(draws.used, 1) << "no draw without a range";

    Base base;
    for (std::int32_t j = 1; j <= 5; ++j) base.Add({3, j, CellEdge::Left}, ConstructionType::Construction, 1, 100);
    ScriptedDraws hits;
    // The band starts at column 15 and the walls stand in column 3, yet all five are hit: for a
    // strike from the left only the band's rows matter, and those cover rows 1 to 5.
    game::ZombieWave::Strike(base.targets, WaveDirection::FromLeft, band, {}, hits);
    for (const game::BuildingItem& item : base.items) EXPECT_FLOAT_EQ(item.Durability, 60) << item.Key();
}

// Raiders --------------------------------------------------------------------------

TEST(RaidTargets, AnInnerWallBreaksOnlyAfterTheWallBeforeIt) {
    // A level 1 wall breaks even on a draw of 99. A level 3 wall behind a broken one breaks on 49
    // and stands on 50. In the last two cases the inner draw of 0 would be good enough, but the
    // outer wall stands, level 2 on a draw of 75 and level 4 even on 0, so the inner one is out of
    // reach.
    const struct {
        const char* name;
        std::int32_t outerLevel;
        int outerDraw;
        int innerDraw;
        bool outerBreaks;
        bool innerBreaks;
    } cases[] = {
        {"level 3 behind a broken level 1, draw 49", 1, 99, 49, true, true},
        {"level 3 behind a broken level 1, draw 50", 1, 99, 50, true, false},
        {"level 3 behind a standing level 2", 2, 75, 0, false, false},
        {"level 3 behind a level 4, which never breaks", 4, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        Base base;
        // An 8 x 8 ring over columns and rows 1-8, with a 2 x 2 ring over 4-5 well inside it, so
        // the two share no wall.
        const WallList outer = Rectangle(1, 1, 8, 8), inner = Rectangle(4, 4, 2, 2);
        base.Walls(outer, c.outerLevel);
        base.Walls(inner, 3);
        // FindRooms reports the two rings as separate rooms; merging turns them into one room with
        // two rings, which is the input the candidates are collected from.
        const RoomMap merged = game::RoofShingles::MergeNestedRooms(game::BuildingRooms::FindRooms(base.Standing()), Grid());
        ASSERT_EQ(merged.Count(), 1u) << "the inner room's walls belong to the outer room";
        const auto candidates = game::RaidTargets::CollectRaidCandidates(merged, std::nullopt, base.targets);
        // One candidate for each ring, the outer one first and without a parent. The inner one
        // names the outer candidate's cell as its parent, and that link is what makes it wait.
        ASSERT_EQ(candidates.size(), 2u) << c.name;
        EXPECT_EQ(candidates[0].level, c.outerLevel);
        EXPECT_FALSE(candidates[0].parentCell);
        EXPECT_EQ(candidates[1].level, 3);
        ASSERT_TRUE(candidates[1].parentCell);
        EXPECT_TRUE(game::RaidTargets::SamePlace(*candidates[1].parentCell, candidates[0].cell));

        ScriptedDraws draws;
        // Scripted in the order of the candidates: the outer wall draws before the inner one.
        draws.Percent(c.outerDraw).Percent(c.innerDraw);
        const WallList taken = game::RaidTargets::SelectRaidTargets(candidates, {}, draws);
        // Selected walls are compared by place, which includes the edge, and not by their position
        // in the list.
        auto has = [&](const BuildingCell& place) {
            return std::any_of(taken.begin(), taken.end(), [&](const BuildingCell& t) { return game::RaidTargets::SamePlace(t, place); });
        };
        EXPECT_EQ(has(candidates[0].cell), c.outerBreaks) << c.name;
        EXPECT_EQ(has(candidates[1].cell), c.innerBreaks) << c.name;
    }
}

TEST(RaidTargets, ALevelThreeWallBehindABrokenOneBreaksHalfTheTime) {
    Base base;
    base.Walls(Rectangle(1, 1, 8, 8), 1);
    base.Walls(Rectangle(4, 4, 2, 2), 3);
    const auto candidates = game::RaidTargets::CollectRaidCandidates(
        game::RoofShingles::MergeNestedRooms(game::BuildingRooms::FindRooms(base.Standing()), Grid()), std::nullopt,
        base.targets);
    ASSERT_EQ(candidates.size(), 2u);
    int inner = 0;
    // Runs through the possible percent values once instead of sampling. The level 1 outer wall
    // breaks on each of them, so a result of two walls means that the inner one broke too; that
    // happens for draws 0 to 49, which makes exactly 50.
    for (int draw = 0; draw < 100; ++draw) {
        ScriptedDraws draws;
        draws.Percent(draw).Percent(draw);
        inner += game::RaidTargets::SelectRaidTargets(candidates, {}, draws).size() == 2 ? 1 : 0;
    }
    EXPECT_EQ(inner, 50);
}

TEST(RaidTargets, TheWeakestWallOfARoomIsItsCandidate) {
    Base base;
    WallList ring = Rectangle(3, 3, 3, 2);
    base.Walls(ring, 2);
    base.items[4].Durability = 100;
    // Walls 4 and 6 drop to level 1 while the others stay at 2. They are the right edge of cell
    // (5, 4) and the top edge of (4, 4). Both are equally weak, and the earlier one in the list is
    // expected. The base was empty before, so its indices match those of the ring.
    base.targets[4].level = 1;
    base.targets[6].level = 1;
    const auto candidates = game::RaidTargets::CollectRaidCandidates(game::BuildingRooms::FindRooms(base.Standing()),
                                                                     std::nullopt, base.targets);
    ASSERT_EQ(candidates.size(), 1u) << "a ring with one wall gone encloses nothing";
    EXPECT_EQ(candidates[0].level, 1);
    EXPECT_TRUE(game::RaidTargets::SamePlace(candidates[0].cell, ring[4])) << "the first of the weakest";

    // A room whose walls cannot be ruined gives no candidate.
    Base strong;
    // The walls stand and enclose a room as before; only the flag differs, so the empty result
    // comes from the candidates and not from a missing room.
    for (const BuildingCell& place : ring) strong.Add(place, ConstructionType::Construction, 1, 100, false);
    EXPECT_TRUE(game::RaidTargets::CollectRaidCandidates(game::BuildingRooms::FindRooms(strong.Standing()), std::nullopt,
                                                         strong.targets)
                    .empty());
}

TEST(RaidTargets, ABrokenWallTakesTheDefenceAcrossItsEdge) {
    // For each edge of cell (5, 5), the cell on its other side: left is column 4, right column 6,
    // top row 6 and bottom row 4.
    const struct {
        CellEdge edge;
        std::int32_t i, j;
    } cases[] = {{CellEdge::Left, 4, 5}, {CellEdge::Right, 6, 5}, {CellEdge::Top, 5, 6}, {CellEdge::Bottom, 5, 4}};
    for (const auto& c : cases) {
        Base base;
        game::BuildingItem& wall = base.Add({5, 5, c.edge}, ConstructionType::Construction, 1, 100);
        // A second wall on the same cell but on another edge. It must survive, so a broken wall is
        // found by its edge as well as by its cell.
        game::BuildingItem& other = base.Add({5, 5, c.edge == CellEdge::Left ? CellEdge::Right : CellEdge::Left},
                                             ConstructionType::Construction, 1, 100);
        // The defence is marked as not ruinable and still falls with the wall, so this flag does
        // not protect it here. The plain furniture below has the flags the other way round and
        // stays whole: being a defence is what counts.
        game::BuildingItem& across = base.Add({c.i, c.j, CellEdge::Left}, ConstructionType::Furniture, 1, 100, false, true);
        game::BuildingItem& own = base.Add({5, 5, CellEdge::Left}, ConstructionType::Furniture, 1, 100, false, true);
        game::BuildingItem& plain = base.Add({c.i, c.j, CellEdge::Left}, ConstructionType::Furniture, 1, 100, true, false);
        // A raid takes the full durability at once, from 100 to 0, unlike a zombie strike, which
        // takes a part of it.
        game::RaidTargets::BreakTargets({BuildingCell(5, 5, c.edge)}, base.targets);
        EXPECT_FLOAT_EQ(wall.Durability, 0) << static_cast<int>(c.edge);
        EXPECT_FLOAT_EQ(other.Durability, 100);
        EXPECT_FLOAT_EQ(across.Durability, 0) << "the defence on the cell across the edge";
        EXPECT_FLOAT_EQ(own.Durability, 100) << "not the one on the wall's own cell";
        EXPECT_FLOAT_EQ(plain.Durability, 100) << "furniture that is no defence";
    }
}

// Roof ----------------------------------------------------------------------------

TEST(RoofShingles, ShinglesNameTheirCellAndTheRoomsEdgesOnIt) {
    RoomMap rooms;
    // A room over columns 2-4 and rows 1-3, its corner (2, 3) listed Left before Top.
    WallList places = {{2, 3, CellEdge::Left}, {2, 3, CellEdge::Top}};
    // The two corner walls listed by hand are left out of the ring, so the room has its 12 walls
    // once each.
    for (const BuildingCell& place : Rectangle(2, 1, 3, 3))
        if (!(place.MapI == 2 && place.MapJ == 3 && (place.Position == CellEdge::Left || place.Position == CellEdge::Top)))
            places.push_back(place);
    rooms.Add("room", places);
    const game::ShingleTable table = game::RoofShingles::BuildRoofShingles(rooms, Grid());
    ASSERT_EQ(table.size(), 1u);
    std::map<std::string, game::RoofShingleItem> byName;
    // The name gives the row before the column: cell (2, 3), column 2 and row 3, becomes "3,2".
    // The middle cell in column 3 and row 2 becomes "2,3", followed by nothing because no wall
    // stands on it. Since emplace keeps the first of equal names, the size of the map counts
    // distinct names.
    for (const game::RoofShingleItem& shingle : table.front().second)
        byName.emplace(game::RoofShingles::ShingleName(shingle), shingle);
    EXPECT_EQ(byName.size(), 9u) << "every cell of the 3 x 3 room once";
    ASSERT_TRUE(byName.count("roofShingle_3,2_Left,Top"));
    ASSERT_TRUE(byName.count("roofShingle_2,3_")) << "the inner cell, enclosed between the side walls of row 2";
    const game::RoofShingleItem& corner = byName.at("roofShingle_3,2_Left,Top");
    // The shingle lies at the middle of its cell: column 2 gives 2.5 and row 3 gives 3.5.
    EXPECT_FLOAT_EQ(corner.posX, 2.5f);
    EXPECT_FLOAT_EQ(corner.posZ, 3.5f);
    EXPECT_TRUE(byName.at("roofShingle_2,3_").cellPositions.empty());

    // A row whose two side walls stand on one cell encloses nothing more.
    RoomMap narrow;
    narrow.Add("narrow", {{5, 5, CellEdge::Left}, {5, 5, CellEdge::Right}, {5, 5, CellEdge::Top}, {5, 5, CellEdge::Bottom}});
    const game::ShingleTable one = game::RoofShingles::BuildRoofShingles(narrow, Grid());
    // Left and right walls share cell (5, 5), so there is no cell between them to fill, and the
    // four walls are gathered into a single shingle that names all four edges.
    ASSERT_EQ(one.front().second.size(), 1u);
    EXPECT_EQ(game::RoofShingles::ShingleName(one.front().second.front()), "roofShingle_5,5_Left,Right,Top,Bottom");
}

TEST(RoofShingles, ARoomInsideAnotherHasNoRoofOfItsOwn) {
    Base base;
    // An 8 x 8 room, a 2 x 2 room inside it and a 3 x 3 room standing apart in columns 12-14.
    base.Walls(Rectangle(1, 1, 8, 8), 1);
    base.Walls(Rectangle(4, 4, 2, 2), 1);
    base.Walls(Rectangle(12, 2, 3, 3), 1);
    const RoomMap rooms = game::BuildingRooms::FindRooms(base.Standing());
    ASSERT_EQ(rooms.Count(), 3u);
    const game::ShingleTable shingles = game::RoofShingles::BuildRoofShingles(rooms, Grid());
    const auto nested = game::RoofShingles::FindNestedRooms(shingles);
    ASSERT_EQ(nested.size(), 1u);
    const game::ShingleTable roof = game::RoofShingles::WithoutNestedRooms(shingles);
    std::size_t total = 0;
    for (const auto& [key, list] : roof) {
        total += list.size();
        // The nested room keeps its key in the table but loses its shingles, so code that walks
        // the table has to accept an empty list.
        if (key == nested.front().key) {
            EXPECT_TRUE(list.empty());
        }
    }
    // The outer room already covers the cells of the inner one. With the inner room's 4 shingles
    // kept, the total would be 77 instead of 73.
    EXPECT_EQ(total, 64u + 9u) << "the outer room's 64 cells and the separate room's 9";
}

// Property ----------------------------------------------------------------------------

// Random bases of rings, some nested, with walls of random levels and
// defences: a zombie wave and a raid only lower durabilities, a raid breaks no
// wall whose parent stands, and the same seed gives the same base.
TEST(HomeWavesProperty, WavesAndRaidsOverRandomBases) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // Builds one base from the seed and plays a wave and a raid over it. Results are appended
        // to the two vectors, so the caller must pass them in empty.
        auto run = [seed](std::vector<float>& after, std::vector<float>& before, bool& parentsHold) {
            // This one source feeds the building of the base, the band, the wave and the raid.
            // Adding or moving a draw anywhere changes all that follows for the same seed.
            platform::RandomSource random(seed);
            Base base;
            const int rings = random.Range(1, 5);
            for (int r = 0; r < rings; ++r) {
                // Even with each upper bound reached, a ring ends at column 14 + 7 - 1 = 20 and
                // row 10 + 7 - 1 = 16, inside the grid of 22 by 18. Rings may overlap each other.
                const int i = random.Range(1, 14), j = random.Range(1, 10);
                const int w = random.Range(1, 7), d = random.Range(1, 7);
                for (const BuildingCell& place : Rectangle(i, j, w, d))
                    base.Add(place, ConstructionType::Construction, random.Range(1, 5), static_cast<float>(random.Range(1, 200)));
                // The inner ring is one cell smaller on each side, so both sides must be above 2:
                // a side of 3 leaves 1. Its walls share one drawn level, while each wall of the
                // outer ring draws its own.
                if (w > 2 && d > 2) base.Walls(Rectangle(i + 1, j + 1, w - 2, d - 2), random.Range(1, 5));
            }
            for (int k = 0; k < 6; ++k)
                base.Add({random.Range(1, 22), random.Range(1, 18), CellEdge::Left}, ConstructionType::Furniture, 1, 150,
                         random.Range(0, 2) == 1, true);
            // Taken once the base is complete and before the wave, so the later comparison covers
            // both the wave and the raid.
            for (const auto& item : base.items) before.push_back(item.Durability);
            // Halving the drawn number gives whole and half days, so the rounding of halves is
            // exercised too.
            game::ZombieWave::Run(base.targets, random.Range(0, 40) / 2.0,
                                  game::ZombieWave::DrawBand(18, 22, 7, random), {}, random);
            // The rooms are found after the wave, from the walls it left standing; a ring that the
            // wave opened no longer offers a room to the raid.
            const RoomMap rooms = game::RoofShingles::MergeNestedRooms(game::BuildingRooms::FindRooms(base.Standing()), Grid());
            const auto candidates = game::RaidTargets::CollectRaidCandidates(rooms, std::nullopt, base.targets);
            const WallList taken = game::RaidTargets::SelectRaidTargets(candidates, {}, random);
            game::RaidTargets::BreakTargets(taken, base.targets);
            parentsHold = true;
            for (const auto& candidate : candidates) {
                const bool broken = std::any_of(taken.begin(), taken.end(), [&](const BuildingCell& t) {
                    return game::RaidTargets::SamePlace(t, candidate.cell);
                });
                // Checked after BreakTargets, when a parent taken in the same raid is already at
                // 0. A broken wall therefore counts against the rule only if its parent was left
                // standing.
                if (broken && candidate.parentCell && base.DurabilityAt(*candidate.parentCell) > 0) parentsHold = false;
            }
            for (const auto& item : base.items) after.push_back(item.Durability);
        };
        std::vector<float> before, after, again, ignored;
        bool parents = false, parentsAgain = false;
        run(after, before, parents);
        // The second run from the same seed needs vectors of its own, because the first run's
        // results are still compared below.
        run(again, ignored, parentsAgain);
        EXPECT_TRUE(parents) << "seed " << seed << ": a raid broke a wall whose parent stands";
        ASSERT_EQ(before.size(), after.size());
        // Equality is allowed, since many items are not touched at all.
        for (std::size_t k = 0; k < before.size(); ++k) EXPECT_LE(after[k], before[k]) << "seed " << seed << " item " << k;
        // Exact comparison of floats is right here: the same draws lead through the same
        // arithmetic.
        EXPECT_EQ(after, again) << "seed " << seed << ": the same seed draws the same base";
    }
}

} // namespace
} // namespace wavestest
