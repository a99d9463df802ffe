#pragma once
// A raiders' building as its layout text describes it
// ("NeighborBuildingsFromRaiders/Building<N>/Step0", JSON): floors, props
// ("Mechanism": furniture, containers, carpets, garden beds), roof groups
// (one roof tile per point) and wreckable walls, each piece a template under
// "NeighborPrefabs/" placed at a world position (and rotation).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace game {

struct Floor {
    std::string PrefabName;
    platform::Vector3 Position;
};
HF_RECORD(Floor, PrefabName, Position)

struct Mechanism {
    std::string PrefabName;
    platform::Vector3 Position;
    platform::Quaternion Rotation;
    std::int32_t RoomNumber = -1;
    std::string UniqueName;
};
HF_RECORD(Mechanism, PrefabName, Position, Rotation, RoomNumber, UniqueName)

struct Roors {
    std::int32_t Number = 0;
    std::vector<platform::Vector3> Positions;
};
HF_RECORD(Roors, Number, Positions)

struct Wall {
    std::string PrefabName;
    platform::Vector3 Position;
    platform::Quaternion Rotation;
    std::vector<std::int32_t> Roofs;
    std::string UniqueName;
};
HF_RECORD(Wall, PrefabName, Position, Rotation, Roofs, UniqueName)

struct Location {
    std::vector<Floor> Floors;
    std::vector<game::Mechanism> Mechanism;
    std::vector<Roors> Roofs;
    std::vector<Wall> Walls;
};
HF_RECORD(Location, Floors, Mechanism, Roofs, Walls)

// Reads a layout text; throws platform::FormatError (or the reader's error) when it does not read.
Location ReadLocation(std::string_view json);

} // namespace game
