#pragma once
// One layout step of a neighbour's house ("Neighbor/Building<n>/Step<s>",
// JSON) on the house's 30 × 30 grid: floors, walls on cell sides, furniture
// and rooms. Positions are grid indices: PosX is the row, PosZ the column.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Record.h"

namespace game::Neighbor {

inline constexpr std::int32_t kGridSize = 30;

struct Floor {
    std::int32_t PosX = 0;
    std::int32_t PosZ = 0;
    std::string Name;
};
HF_RECORD(Floor, PosX, PosZ, Name)

struct Wall {
    std::string Name;
    std::int32_t PosX = 0;
    std::int32_t PosZ = 0;
    // The side of the cell: "Top", "Left", "Right" or "Bottom".
    std::string Rotation;
    std::string UniqueName;
    // The rooms whose roofs this wall carries.
    std::vector<std::int32_t> Roofs;
};
HF_RECORD(Wall, Name, PosX, PosZ, Rotation, UniqueName, Roofs)

// Any piece of furniture or container.
struct Bench {
    std::string Name;
    std::int32_t PosX = 0;
    std::int32_t PosZ = 0;
    // Degrees about the vertical axis.
    float Rotation = 0.0f;
    std::string UniqueName;
};
HF_RECORD(Bench, Name, PosX, PosZ, Rotation, UniqueName)

// A cell of a room, or the builder's record of what stands on a cell: the
// unique names of its side walls and of its furniture (empty for none).
struct Cell {
    std::int32_t Column = 0;
    std::int32_t Row = 0;
    std::string TopWall;
    std::string LeftWall;
    std::string RightWall;
    std::string BottomWall;
    std::string Bench;
};
HF_RECORD(Cell, Column, Row, TopWall, LeftWall, RightWall, BottomWall, Bench)

struct Room {
    std::int32_t Level = 0;
    bool Flag = false;
    std::int32_t RoomNumber = 0;
    std::vector<Cell> Cells;
};
HF_RECORD(Room, Level, Flag, RoomNumber, Cells)

struct Location {
    std::vector<Floor> Floors;
    std::vector<Wall> Walls;
    std::vector<Bench> Benches;
    std::vector<Room> Rooms;
};
HF_RECORD(Location, Floors, Walls, Benches, Rooms)

inline bool OnGrid(std::int32_t row, std::int32_t column) {
    return row >= 0 && column >= 0 && row < kGridSize && column < kGridSize;
}

// Reads a step text; throws the reader's error when it does not read.
Location ReadLayout(std::string_view json);

}  // namespace game::Neighbor
