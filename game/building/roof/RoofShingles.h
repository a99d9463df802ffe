#pragma once
// The roof over the rooms of the base: one shingle per cell of a room's
// outline (showing the room's wall edges on it) and one per cell enclosed
// between a row's side walls. A room whose roof shares cells with a larger
// room's lies inside it.
#include <string>
#include <utility>
#include <vector>

#include "game/building/BuildingRooms.h"
#include "game/building/HomeGridLayout.h"
#include "game/building/roof/RAInternalRoomKey.h"
#include "game/building/roof/RoofShingleItem.h"

namespace game {

// Room key to its shingles, in the rooms' order.
using ShingleTable = std::vector<std::pair<std::string, std::vector<RoofShingleItem>>>;

class RoofShingles {
public:
    static ShingleTable BuildRoofShingles(const RoomMap& rooms, const HomeGridLayout& grid);
    // Each (inner, outer) pair once, in the order found.
    static std::vector<RAInternalRoomKey> FindNestedRooms(const ShingleTable& roofShingles);
    // The rooms with every inner room's places added to the room that holds it.
    static RoomMap MergeNestedRooms(const RoomMap& rooms, const HomeGridLayout& grid);
    // The shingles without those of inner rooms.
    static ShingleTable WithoutNestedRooms(ShingleTable shingles);
    // "roofShingle_J,I_Left,Top"; an inner cell's name ends in the underscore.
    static std::string ShingleName(const RoofShingleItem& shingle);
};

} // namespace game
