/*
 * Turns a loose list of wall places into closed rooms. FindRooms runs the chain: walls sharing a
 * corner are joined into branches, dead ends and unpaired walls are stripped until none is left,
 * and each remaining group is walked around its outside. GetWallNeighbours holds the corner
 * geometry that joining, pruning and tracing rest on, while RoomMap carries the groups from stage
 * to stage. FindRooms stops at outlines; ReorganizeRooms turns outlines into the paired spans that
 * IsInsideRoom compares against.
 */
#include "game/building/BuildingRooms.h"

#include <algorithm>
#include <optional>

namespace game {

// RoomMap ---------------------------------------------------------------------

bool RoomMap::Add(std::string key, WallList walls) {
    // Refusing a present key keeps keys unique among live entries, so Find and Remove may stop at
    // their first hit.
    if (Find(key)) return false;
    Entry entry{std::move(key), std::move(walls)};
    if (!free_.empty()) {
        // The last freed slot is reused first: after adding a, b and c and removing a, adding d
        // enumerates d, b, c. Growing the vector in the other branch may reallocate it, which
        // invalidates pointers obtained earlier from Find or Entries.
        const std::size_t slot = free_.back();
        free_.pop_back();
        slots_[slot] = {true, std::move(entry)};
    } else {
        slots_.emplace_back(true, std::move(entry));
    }
    ++count_;
    return true;
}

bool RoomMap::Remove(const std::string& key) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].first && slots_[i].second.key == key) {
            // Blanking the slot instead of erasing it keeps the indices in free_ right and leaves
            // references to other entries valid. AddToRoomBranches relies on this while it merges.
            slots_[i] = {false, Entry{}};
            free_.push_back(i);
            --count_;
            return true;
        }
    return false;
}

// Slots and free list must be emptied together: an index left in free_ would make the next Add
// write past the end of slots_.
void RoomMap::Clear() {
    slots_.clear();
    free_.clear();
    count_ = 0;
}

WallList* RoomMap::Find(const std::string& key) {
    for (auto& [live, entry] : slots_)
        if (live && entry.key == key) return &entry.walls;
    return nullptr;
}

const WallList* RoomMap::Find(const std::string& key) const { return const_cast<RoomMap*>(this)->Find(key); }

// The pointers lead into slots_ itself, so they hold only until an Add grows it or a Clear.
// Removing an entry leaves its pointer on a blank entry.
std::vector<const RoomMap::Entry*> RoomMap::Entries() const {
    std::vector<const Entry*> out;
    for (const auto& [live, entry] : slots_)
        if (live) out.push_back(&entry);
    return out;
}

std::vector<RoomMap::Entry*> RoomMap::Entries() {
    std::vector<Entry*> out;
    for (auto& [live, entry] : slots_)
        if (live) out.push_back(&entry);
    return out;
}

std::vector<std::string> RoomMap::Keys() const {
    std::vector<std::string> out;
    for (const Entry* entry : Entries()) out.push_back(entry->key);
    return out;
}

// Neighbours ------------------------------------------------------------------

namespace {

using Edge = CellEdge;

// One address to match: the cell and one or two edges.
struct Match {
    std::int32_t i, j;
    Edge first;
    // Set for cells beyond the corner, where two edges reach it. On the wall's own side one edge
    // is enough, because the other is the wall itself or lies on the same line.
    std::optional<Edge> second;
};

bool Matches(const BuildingCell& wall, const Match& match) {
    return wall.MapI == match.i && wall.MapJ == match.j &&
           (wall.Position == match.first || (match.second && wall.Position == *match.second));
}

// The four addresses at each end, in the order of the passes: the wall's own
// column or row first, then the neighbouring one.
struct EndMatches {
    Match a[4];
    Match b[4];
};

// Lists every wall place that meets either end corner. For Left of cell (3, 5), end A is met by
// Top of (3, 5), Left or Bottom of (3, 6), Top of (2, 5), and Right or Bottom of (2, 6). Right of
// (2, 5) lies on the same line as the wall itself and is deliberately absent from both ends, so it
// does not count as touching.
std::optional<EndMatches> MatchesFor(const BuildingCell& w) {
    const std::int32_t i = w.MapI, j = w.MapJ;
    switch (w.Position) {
        case Edge::Left:
            return EndMatches{{{i, j, Edge::Top, {}}, {i, j + 1, Edge::Left, Edge::Bottom}, {i - 1, j, Edge::Top, {}},
                               {i - 1, j + 1, Edge::Right, Edge::Bottom}},
                              {{i, j, Edge::Bottom, {}}, {i, j - 1, Edge::Left, Edge::Top}, {i - 1, j, Edge::Bottom, {}},
                               {i - 1, j - 1, Edge::Right, Edge::Top}}};
        case Edge::Right:
            return EndMatches{{{i, j, Edge::Top, {}}, {i, j + 1, Edge::Right, Edge::Bottom}, {i + 1, j, Edge::Top, {}},
                               {i + 1, j + 1, Edge::Left, Edge::Bottom}},
                              {{i, j, Edge::Bottom, {}}, {i, j - 1, Edge::Right, Edge::Top},
                               {i + 1, j, Edge::Bottom, {}}, {i + 1, j - 1, Edge::Left, Edge::Top}}};
        case Edge::Top:
            return EndMatches{{{i, j, Edge::Right, {}}, {i + 1, j, Edge::Left, Edge::Top}, {i, j + 1, Edge::Right, {}},
                               {i + 1, j + 1, Edge::Left, Edge::Bottom}},
                              {{i, j, Edge::Left, {}}, {i - 1, j, Edge::Right, Edge::Top}, {i, j + 1, Edge::Left, {}},
                               {i - 1, j + 1, Edge::Right, Edge::Bottom}}};
        case Edge::Bottom:
            return EndMatches{{{i, j, Edge::Right, {}}, {i + 1, j, Edge::Left, Edge::Bottom},
                               {i, j - 1, Edge::Right, {}}, {i + 1, j - 1, Edge::Left, Edge::Top}},
                              {{i, j, Edge::Left, {}}, {i - 1, j, Edge::Right, Edge::Bottom},
                               {i, j - 1, Edge::Left, {}}, {i - 1, j - 1, Edge::Right, Edge::Top}}};
    }
    return std::nullopt;
}

// Two passes over rb: the first two addresses, then the last two.
std::vector<std::size_t> Gather(const Match (&matches)[4], const WallList& rb) {
    std::vector<std::size_t> out;
    // The four addresses name four different cells, so no index is collected twice. Walls from the
    // first pass come first, which matters when tracing has to pick among several candidates.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t k = 0; k < rb.size(); ++k)
            if (Matches(rb[k], matches[pass * 2]) || Matches(rb[k], matches[pass * 2 + 1])) out.push_back(k);
    return out;
}

bool Contains(const std::vector<std::size_t>& list, std::size_t index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

} // namespace

BuildingRooms::Neighbours BuildingRooms::GetWallNeighbours(const BuildingCell& cell, const WallList& rb) {
    const auto matches = MatchesFor(cell);
    // A position outside the four edges has no corners, so it gets no neighbours and pruning later
    // drops it.
    if (!matches) return {};
    return {Gather(matches->a, rb), Gather(matches->b, rb)};
}

bool BuildingRooms::IsConnected(const BuildingCell& cell, const WallList& roomBranche) {
    const Neighbours found = GetWallNeighbours(cell, roomBranche);
    return !found.a.empty() || !found.b.empty();
}

// Branches --------------------------------------------------------------------

RoomMap& BuildingRooms::AddToRoomBranches(RoomMap& roomBranches, const BuildingCell& cell) {
    // Keys are collected before anything changes, because the merge below removes entries from the
    // same map.
    std::vector<std::string> touched;
    for (const RoomMap::Entry* entry : roomBranches.Entries())
        if (IsConnected(cell, entry->walls)) touched.push_back(entry->key);
    if (touched.empty()) {
        // A second lone wall with the same key (an old save's duplicate) joins the first.
        if (WallList* same = roomBranches.Find(cell.Key()))
            same->push_back(cell);
        else
            roomBranches.Add(cell.Key(), {cell});
        return roomBranches;
    }
    // The earliest touched branch keeps its key and place and absorbs the others. If a new wall
    // touches branches P and Q, P ends up with its own walls, the new wall, then Q's walls. The
    // reference survives the removals because Remove never shifts slots.
    WallList& first = *roomBranches.Find(touched.front());
    first.push_back(cell);
    for (std::size_t k = 1; k < touched.size(); ++k) {
        WallList& other = *roomBranches.Find(touched[k]);
        first.insert(first.end(), other.begin(), other.end());
        roomBranches.Remove(touched[k]);
    }
    return roomBranches;
}

RoomMap BuildingRooms::BuildRoomBranches(const WallList& walls) {
    RoomMap map;
    for (const BuildingCell& wall : walls) AddToRoomBranches(map, wall);
    return map;
}

// Drops walls with a free end, round by round, each round judged against the list as it stood at
// its start. A closed square with a tail of two walls loses the outer tail wall first, then the
// inner one, and the third round finds nothing to drop. A wall linking two loops has both ends
// touched and survives; RefineRooms deals with such links.
WallList BuildingRooms::PruneDeadEnds(const WallList& branch) {
    WallList current = branch;
    for (;;) {
        WallList kept;
        for (const BuildingCell& wall : current) {
            const Neighbours found = GetWallNeighbours(wall, current);
            if (!found.a.empty() && !found.b.empty()) kept.push_back(wall);
        }
        // Also covers an empty branch, which returns empty on the first round.
        if (kept.size() == current.size() || kept.empty()) return kept;
        current = std::move(kept);
    }
}

RoomMap BuildingRooms::PruneRooms(const RoomMap& ecRooms) {
    RoomMap out;
    for (const RoomMap::Entry* entry : ecRooms.Entries()) {
        WallList pruned = PruneDeadEnds(entry->walls);
        if (!pruned.empty()) out.Add(entry->key, std::move(pruned));
    }
    return out;
}

namespace {

// A closed outline crosses a row or column an even number of times, so a vertical wall alone in
// its row, or a horizontal one alone in its column, cannot be part of one. Comparing by index lets
// a duplicate of the wall count as its partner.
bool IsLone(const BuildingCell& wall, std::size_t self, const WallList& walls) {
    const bool vertical = IsVerticalEdge(wall.Position);
    for (std::size_t k = 0; k < walls.size(); ++k) {
        if (k == self || IsVerticalEdge(walls[k].Position) != vertical) continue;
        if (vertical ? walls[k].MapJ == wall.MapJ : walls[k].MapI == wall.MapI) return false;
    }
    return true;
}

} // namespace

RoomMap BuildingRooms::RefineRooms(RoomMap cRooms) {
    // Every round removes at least one wall, so this ends.
    for (;;) {
        RoomMap pruned = PruneRooms(cRooms);
        bool anyLone = false;
        WallList remaining;
        for (const RoomMap::Entry* entry : pruned.Entries())
            for (std::size_t k = 0; k < entry->walls.size(); ++k) {
                if (IsLone(entry->walls[k], k, entry->walls))
                    anyLone = true;
                else
                    remaining.push_back(entry->walls[k]);
            }
        if (!anyLone) return pruned;
        // Taking out a linking wall can split a group in two and leave new free ends, so the
        // branches are rebuilt from scratch and pruned again in the next round.
        cRooms = BuildRoomBranches(remaining);
    }
}

// Outline ---------------------------------------------------------------------

namespace {

struct Rule {
    bool vertical;
    // For a vertical wall the wanted MapJ; for a horizontal one the wanted MapI; none: any.
    std::optional<std::int32_t> at;
};

bool Meets(const BuildingCell& wall, const Rule& rule) {
    if (IsVerticalEdge(wall.Position) != rule.vertical) return false;
    if (!rule.at) return true;
    return rule.vertical ? wall.MapJ == *rule.at : wall.MapI == *rule.at;
}

// The three rules in order for leaving w at end A (atA) or end B.
std::vector<Rule> RulesFor(const BuildingCell& w, bool atA) {
    // The order is right turn, straight on, left turn, seen with +X to the right and +Z up.
    // Leaving Left of column 3 at end A means heading up, so column 3 is the right turn and column
    // 2 the left; at end B the heading is down and the two swap. The straight rule for vertical
    // walls needs no row, as the candidates already meet at that one corner.
    const std::int32_t i = w.MapI, j = w.MapJ;
    switch (w.Position) {
        case CellEdge::Left:
            return atA ? std::vector<Rule>{{false, i}, {true, {}}, {false, i - 1}}
                       : std::vector<Rule>{{false, i - 1}, {true, {}}, {false, i}};
        case CellEdge::Right:
            return atA ? std::vector<Rule>{{false, i + 1}, {true, {}}, {false, i}}
                       : std::vector<Rule>{{false, i}, {true, {}}, {false, i + 1}};
        case CellEdge::Top:
            return atA ? std::vector<Rule>{{true, j}, {false, i + 1}, {true, j + 1}}
                       : std::vector<Rule>{{true, j + 1}, {false, i - 1}, {true, j}};
        case CellEdge::Bottom:
            return atA ? std::vector<Rule>{{true, j - 1}, {false, i + 1}, {true, j}}
                       : std::vector<Rule>{{true, j}, {false, i - 1}, {true, j - 1}};
    }
    return {};
}

} // namespace

WallList BuildingRooms::TraceRoomOutline(const WallList& roof, std::size_t start) {
    // The outline holds indices, not walls, so duplicates with equal addresses stay distinct.
    std::vector<std::size_t> outline{start};
    std::size_t current = start;
    std::optional<std::size_t> previous;
    // A closed outline visits each wall at most once.
    while (outline.size() <= roof.size()) {
        const Neighbours found = GetWallNeighbours(roof[current], roof);
        // Leaves by end A unless that end is empty or is the one just arrived through. For a
        // single cell started at Right, the walk goes up to Top, along to Left, down to Bottom and
        // back to Right, giving four walls.
        const bool atB = found.a.empty() || (previous && Contains(found.a, *previous));
        const std::vector<std::size_t>& end = atB ? found.b : found.a;
        // Closing is tested before a next wall is chosen, so the start wall is not added a second
        // time.
        if (Contains(end, outline.front())) {
            WallList walls;
            for (std::size_t index : outline) walls.push_back(roof[index]);
            return walls;
        }
        std::optional<std::size_t> next;
        if (end.size() == 1) {
            next = end.front();
        } else {
            // Rules outrank list order: every candidate is tried against the right turn before any
            // is tried straight on. An empty end finds nothing here and ends the trace without a
            // room.
            for (const Rule& rule : RulesFor(roof[current], !atB)) {
                for (std::size_t candidate : end)
                    if (Meets(roof[candidate], rule)) {
                        next = candidate;
                        break;
                    }
                if (next) break;
            }
        }
        if (!next) return {};
        outline.push_back(*next);
        previous = current;
        current = *next;
    }
    // Reached when the walk has circled without meeting its start; the size limit in the loop
    // condition is what stops it.
    return {};
}

RoomMap BuildingRooms::TraceRooms(const RoomMap& ciRooms) {
    RoomMap out;
    for (const RoomMap::Entry* entry : ciRooms.Entries()) {
        const WallList& walls = entry->walls;
        // The first wall of each distinct column and side.
        std::vector<std::size_t> sides;
        for (std::size_t k = 0; k < walls.size(); ++k) {
            if (!IsVerticalEdge(walls[k].Position)) continue;
            const bool seen = std::any_of(sides.begin(), sides.end(), [&](std::size_t s) {
                return walls[s].MapI == walls[k].MapI && walls[s].Position == walls[k].Position;
            });
            if (!seen) sides.push_back(k);
        }
        if (sides.empty()) continue;
        // The trace must start on the line farthest towards +X, since preferring right turns while
        // heading up from there keeps the walk on the outside of the group.
        std::int32_t largest = walls[sides.front()].MapI;
        for (std::size_t s : sides) largest = std::max(largest, walls[s].MapI);
        std::vector<std::size_t> rightmost;
        for (std::size_t s : sides)
            if (walls[s].MapI == largest) rightmost.push_back(s);
        std::optional<std::size_t> start;
        if (rightmost.size() == 1) {
            start = rightmost.front();
        } else {
            // At most two walls remain here, Left and Right of the same column, and Right lies one
            // cell width farther out.
            for (std::size_t s : rightmost)
                if (walls[s].Position == CellEdge::Right) {
                    start = s;
                    break;
                }
        }
        if (!start) continue;
        WallList outline = TraceRoomOutline(walls, *start);
        if (outline.empty()) continue;
        // The key is now that of the start wall, not the branch's old one. It is taken before the
        // outline is moved away.
        const std::string key = outline.front().Key();
        out.Add(key, std::move(outline));
    }
    return out;
}

// Spans -----------------------------------------------------------------------

namespace {

// Groups by the key in order of first appearance, each sorted stably by the order.
template <class GroupOf, class OrderOf>
std::vector<WallList> Groups(const WallList& walls, bool vertical, GroupOf groupOf, OrderOf orderOf) {
    std::vector<WallList> groups;
    std::vector<std::int32_t> keys;
    for (const BuildingCell& wall : walls) {
        if (IsVerticalEdge(wall.Position) != vertical) continue;
        // The position in keys is also the position in groups, so both vectors must grow together.
        const auto found = std::find(keys.begin(), keys.end(), groupOf(wall));
        if (found == keys.end()) {
            keys.push_back(groupOf(wall));
            groups.push_back({wall});
        } else {
            groups[static_cast<std::size_t>(found - keys.begin())].push_back(wall);
        }
    }
    for (WallList& group : groups)
        std::stable_sort(group.begin(), group.end(),
                         [&](const BuildingCell& x, const BuildingCell& y) { return orderOf(x) < orderOf(y); });
    return groups;
}

std::int32_t ColumnOf(const BuildingCell& wall) { return wall.MapI; }
std::int32_t RowOf(const BuildingCell& wall) { return wall.MapJ; }

} // namespace

RoomMap BuildingRooms::ReorganizeRooms(const RoomMap& rRooms) {
    RoomMap out;
    for (const RoomMap::Entry* entry : rRooms.Entries()) {
        WallList spans;
        // Sorted walls of a row pair up as entry and exit: first with second, third with fourth.
        for (const WallList& row : Groups(entry->walls, true, RowOf, ColumnOf))
            for (std::size_t k = 0; k + 1 < row.size(); k += 2) {
                BuildingCell first = row[k].Clone(), second = row[k + 1].Clone();
                // Moves each bound to the cell inside the span without moving its line. Right of
                // column 2 paired with Left of column 6 becomes Left of 3 and Right of 5, so the
                // span covers columns 3 to 5 inclusive. Two walls of one cell already bound that
                // cell and stay as they are.
                if (first.MapI != second.MapI) {
                    if (first.Position == CellEdge::Right) first = BuildingCell(first.MapI + 1, first.MapJ, CellEdge::Left);
                    if (second.Position == CellEdge::Left)
                        second = BuildingCell(second.MapI - 1, second.MapJ, CellEdge::Right);
                }
                spans.push_back(first);
                spans.push_back(second);
            }
        for (const WallList& column : Groups(entry->walls, false, ColumnOf, RowOf))
            for (std::size_t k = 0; k + 1 < column.size(); k += 2) {
                BuildingCell first = column[k].Clone(), second = column[k + 1].Clone();
                // The same shift for rows: Top of row 1 with Bottom of row 4 becomes Bottom of 2
                // and Top of 3.
                if (first.MapJ != second.MapJ) {
                    if (first.Position == CellEdge::Top) first = BuildingCell(first.MapI, first.MapJ + 1, CellEdge::Bottom);
                    if (second.Position == CellEdge::Bottom)
                        second = BuildingCell(second.MapI, second.MapJ - 1, CellEdge::Top);
                }
                spans.push_back(first);
                spans.push_back(second);
            }
        out.Add(entry->key, std::move(spans));
    }
    return out;
}

// Expects spans as ReorganizeRooms leaves them, because both bounds count as inside. With an
// untreated outline, a first wall on Right of column 2 would wrongly let column 2 in.
bool BuildingRooms::IsInsideRoom(const BuildingItem& bi, const WallList& room) {
    auto within = [](WallList line, std::int32_t value, auto orderOf) {
        std::stable_sort(line.begin(), line.end(),
                         [&](const BuildingCell& x, const BuildingCell& y) { return orderOf(x) < orderOf(y); });
        // Stepping by two skips the gaps: with spans 3 to 5 and 8 to 9, the value 6 is in neither.
        // Writing k + 1 < size also holds for an empty line, where size - 1 would wrap around.
        for (std::size_t k = 0; k + 1 < line.size(); k += 2)
            if (orderOf(line[k]) <= value && value <= orderOf(line[k + 1])) return true;
        return false;
    };
    WallList row, column;
    for (const BuildingCell& wall : room) {
        if (IsVerticalEdge(wall.Position) && wall.MapJ == bi.MapJ) row.push_back(wall);
        if (IsHorizontalEdge(wall.Position) && wall.MapI == bi.MapI) column.push_back(wall);
    }
    // The item's cell must lie within a span of its row and also within one of its column, so a
    // row or column without a pair means outside.
    return within(row, bi.MapI, ColumnOf) && within(column, bi.MapJ, RowOf);
}

RoomMap BuildingRooms::FindRooms(const WallList& walls) { return TraceRooms(RefineRooms(BuildRoomBranches(walls))); }

} // namespace game
