#pragma once
// Closed rooms of the home base, found from its standing walls: walls that
// touch are joined into branches, whatever cannot enclose space is stripped,
// the outer outline of each group is traced and turned into row and column
// spans. Everything is computed afresh on every call.
//
// A wall place is a BuildingCell (MapI, MapJ, Position). Vertical walls stand
// on Left or Right, horizontal ones on Top or Bottom. A vertical wall's end A is
// its +Z corner and end B its -Z corner; a horizontal wall's end A is its +X
// corner and end B its -X corner. Two walls touch when they share an end corner.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "game/building/BuildingCell.h"
#include "game/building/BuildingItem.h"

namespace game {

using WallList = std::vector<BuildingCell>;

// Text key to a list of wall places. Entries enumerate in insertion order,
// except that an entry added after removals takes the place of the most
// recently removed one.
class RoomMap {
public:
    struct Entry {
        std::string key;
        WallList walls;
    };

    // False (and nothing added) when the key is present.
    bool Add(std::string key, WallList walls);
    bool Remove(const std::string& key);
    void Clear();
    WallList* Find(const std::string& key);
    const WallList* Find(const std::string& key) const;
    std::size_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    // The live entries in enumeration order.
    std::vector<const Entry*> Entries() const;
    std::vector<Entry*> Entries();
    std::vector<std::string> Keys() const;

private:
    std::vector<std::pair<bool, Entry>> slots_;
    std::vector<std::size_t> free_;
    std::size_t count_ = 0;
};

class BuildingRooms {
public:
    // Indices into rb of the walls that touch cell at its end A and at its end B.
    struct Neighbours {
        std::vector<std::size_t> a;
        std::vector<std::size_t> b;
    };
    static Neighbours GetWallNeighbours(const BuildingCell& cell, const WallList& rb);
    static bool IsConnected(const BuildingCell& cell, const WallList& roomBranche);
    static RoomMap& AddToRoomBranches(RoomMap& roomBranches, const BuildingCell& cell);
    static WallList PruneDeadEnds(const WallList& branch);
    static RoomMap PruneRooms(const RoomMap& ecRooms);
    static RoomMap RefineRooms(RoomMap cRooms);
    // Groups whose outline does not close (at most one step per wall of the
    // group) are no room and are left out.
    static RoomMap TraceRooms(const RoomMap& ciRooms);
    // The outline of one group from its start wall, or empty when it does not close.
    static WallList TraceRoomOutline(const WallList& roof, std::size_t start);
    // Pairs per row and per column; an odd wall of a row or column stays unpaired.
    static RoomMap ReorganizeRooms(const RoomMap& rRooms);
    static bool IsInsideRoom(const BuildingItem& bi, const WallList& room);
    // Branches of the given walls, in order.
    static RoomMap BuildRoomBranches(const WallList& walls);
    static RoomMap FindRooms(const WallList& walls);
};

} // namespace game
