/*
 * Turns room outlines into roof shingles and uses the overlap between those shingles to tell which
 * rooms lie inside others. BuildRoofShingles makes the table that FindNestedRooms compares, and
 * the resulting pairs drive both ways of handling inner rooms: MergeNestedRooms works on the wall
 * lists, WithoutNestedRooms on the shingles. Everything here works on its arguments and keeps no
 * state between calls. The table is a vector rather than a map, so the order of the rooms carries
 * through to the order of the pairs.
 */
#include "game/building/roof/RoofShingles.h"

#include <algorithm>
#include <map>
#include <set>

namespace game {
namespace {

RoofShingleItem ShingleAt(std::int32_t j, std::int32_t i, const HomeGridLayout& grid) {
    return RoofShingleItem(j, i, grid.CellWidth * static_cast<float>(i) + grid.HalfCellDepth,
                           grid.CellDepth * static_cast<float>(j) + grid.HalfCellWidth);
}

std::set<std::pair<std::int32_t, std::int32_t>> CellsOf(const std::vector<RoofShingleItem>& shingles) {
    std::set<std::pair<std::int32_t, std::int32_t>> cells;
    for (const RoofShingleItem& shingle : shingles) cells.emplace(shingle.cellJ, shingle.cellI);
    return cells;
}

std::vector<RAInternalRoomKey> Unique(const std::vector<RAInternalRoomKey>& pairs) {
    std::vector<RAInternalRoomKey> once;
    for (const RAInternalRoomKey& pair : pairs)
        if (std::find(once.begin(), once.end(), pair) == once.end()) once.push_back(pair);
    return once;
}

} // namespace

ShingleTable RoofShingles::BuildRoofShingles(const RoomMap& rooms, const HomeGridLayout& grid) {
    ShingleTable table;
    for (const RoomMap::Entry* room : rooms.Entries()) {
        // A key that is already in the table continues its entry, so the table never holds a key
        // twice.
        auto found = std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == room->key; });
        if (found == table.end()) {
            table.emplace_back(room->key, std::vector<RoofShingleItem>{});
            found = std::prev(table.end());
        }
        std::vector<RoofShingleItem>& shingles = found->second;
        auto shingleOn = [&](std::int32_t j, std::int32_t i) {
            return std::find_if(shingles.begin(), shingles.end(),
                                [&](const RoofShingleItem& s) { return s.cellJ == j && s.cellI == i; });
        };
        // One shingle per outline cell, with the room's edges on it in order.
        for (const BuildingCell& place : room->walls) {
            auto at = shingleOn(place.MapJ, place.MapI);
            if (at == shingles.end()) {
                // The push may reallocate the vector and invalidate iterators, so the position is
                // taken again afterwards. A corner cell with Left and Top walls ends up as one
                // shingle with two edges.
                shingles.push_back(ShingleAt(place.MapJ, place.MapI, grid));
                at = std::prev(shingles.end());
            }
            at->cellPositions.push_back(place.Position);
        }
        // The cells between each pair of side walls of a row.
        std::map<std::int32_t, std::vector<std::int32_t>> rows;
        // The map would visit rows by ascending J; this list keeps the order in which the walls
        // first name them, which sets the order of the inner shingles.
        std::vector<std::int32_t> rowOrder;
        for (const BuildingCell& place : room->walls) {
            if (!IsVerticalEdge(place.Position)) continue;
            // This test must come before the next line, because indexing the map creates the row.
            if (!rows.count(place.MapJ)) rowOrder.push_back(place.MapJ);
            rows[place.MapJ].push_back(place.MapI);
        }
        for (std::int32_t j : rowOrder) {
            std::vector<std::int32_t>& columns = rows[j];
            std::stable_sort(columns.begin(), columns.end());
            // Sorted side walls pair up as entry and exit. Columns 1, 4, 6, 9 fill 2, 3 and 7, 8
            // but leave 5 open, as it lies between two separate stretches. A last column without a
            // partner fills nothing.
            for (std::size_t k = 0; k + 1 < columns.size(); k += 2) {
                const std::int32_t a = columns[k], b = columns[k + 1];
                // Left and right walls on the same cell mean a stretch one cell wide, with nothing
                // in between.
                if (a == b) continue;
                // A cell between the side walls may already have a shingle from a top or bottom
                // wall, and it must not get a second one.
                for (std::int32_t i = a + 1; i < b; ++i)
                    if (shingleOn(j, i) == shingles.end()) shingles.push_back(ShingleAt(j, i, grid));
            }
        }
    }
    return table;
}

// Two rooms are nested when they share at least one cell, and the one with fewer shingles is the
// inner one. Rooms of equal size give no pair, even when they overlap. A room already known as
// inner is passed over as k but still takes its turn as p, so it can be paired with more than one
// larger room.
std::vector<RAInternalRoomKey> RoofShingles::FindNestedRooms(const ShingleTable& roofShingles) {
    std::vector<RAInternalRoomKey> pairs;
    auto isInner = [&](const std::string& key) {
        return std::any_of(pairs.begin(), pairs.end(), [&](const RAInternalRoomKey& pair) { return pair.key == key; });
    };
    for (const auto& [p, pShingles] : roofShingles) {
        const auto pCells = CellsOf(pShingles);
        for (const auto& [k, kShingles] : roofShingles) {
            if (k == p || isInner(k)) continue;
            const auto kCells = CellsOf(kShingles);
            const bool shared = std::any_of(kCells.begin(), kCells.end(), [&](const auto& cell) { return pCells.count(cell); });
            if (!shared) continue;
            if (kShingles.size() < pShingles.size()) pairs.emplace_back(k, p);
            else if (pShingles.size() < kShingles.size()) pairs.emplace_back(p, k);
        }
    }
    // The same pair can turn up from both sides: with A of 20 shingles before B of 6, p = A
    // records (B, A), and p = B then meets the larger A and records (B, A) again.
    return Unique(pairs);
}

RoomMap RoofShingles::MergeNestedRooms(const RoomMap& rooms, const HomeGridLayout& grid) {
    RoomMap merged = rooms;
    // The pairs are worked out once from the unmerged rooms, so merging does not change which
    // rooms count as nested.
    for (const RAInternalRoomKey& pair : FindNestedRooms(BuildRoofShingles(rooms, grid))) {
        WallList* inner = merged.Find(pair.key);
        WallList* outer = merged.Find(pair.parentKey);
        // An inner room that an earlier pair has merged is no longer found, which keeps its walls
        // from being added to a second room.
        if (!inner || !outer) continue;
        // The copy has to come before Remove, since inner points into the merged map.
        outer->insert(outer->end(), inner->begin(), inner->end());
        merged.Remove(pair.key);
    }
    return merged;
}

ShingleTable RoofShingles::WithoutNestedRooms(ShingleTable shingles) {
    // The pairs are complete before the first list is cleared, so clearing cannot affect the
    // comparison. An inner room keeps its key in the table with an empty list.
    for (const RAInternalRoomKey& pair : FindNestedRooms(shingles))
        for (auto& [key, list] : shingles)
            if (key == pair.key) list.clear();
    return shingles;
}

std::string RoofShingles::ShingleName(const RoofShingleItem& shingle) {
    std::string name = "roofShingle_" + std::to_string(shingle.cellJ) + "," + std::to_string(shingle.cellI) + "_";
    for (std::size_t k = 0; k < shingle.cellPositions.size(); ++k) {
        if (k) name += ",";
        name += CellEdgeName(shingle.cellPositions[k]);
    }
    return name;
}

} // namespace game
