#pragma once
// A record of every call the navigation backend makes into Detour, for a
// benchmark that replays them on a bare Detour mesh, query and crowd beside the
// engine's frame.
//
// Off unless a recording is set: the backend tests one pointer per call.
// Meshes and crowds are numbered in the order they are made; polygon
// references are the mesh's own (the replay restores each tile under its
// recorded reference).

#include <cstdint>
#include <vector>

namespace platform::nav_recording {

struct Tile {
    std::uint64_t ref = 0;
    std::vector<unsigned char> data;
};

// A mesh's tiles and setup: when it is baked and whenever obstacles change it.
struct MeshData {
    float origin[3] = {0, 0, 0};
    float tileWidth = 0;
    float tileHeight = 0;
    int maxTiles = 0;
    int maxPolys = 0;
    int queryNodes = 0;
    std::vector<Tile> tiles;
};

enum class Op : std::uint8_t {
    Mesh,               // mesh: its data in meshData (a new mesh, or the tiles of one again)
    NearestPoly,        // mesh or crowd (crowd >= 0: its own query and filter); v[0..5] centre, extents; flags
    FindPath,           // refs[0..1] start, end; v[0..5] start and end points; flags
    ClosestPointOnPoly, // refs[0]; v[0..2]
    StraightPath,       // v[0..5] start, end; the last FindPath's polygons; n[0] max corners
    Raycast,            // refs[0]; v[0..5] start point, end; flags
    CrowdCreate,        // crowd on mesh; n[0] max agents; v[0] max radius
    AddAgent,           // crowd; v[0..2]; params
    RemoveAgent,        // crowd; n[0] agent
    UpdateParams,       // crowd; n[0] agent; params
    RequestTarget,      // crowd; n[0] agent; refs[0]; v[0..2]
    ResetTarget,        // crowd; n[0] agent
    MovePosition,       // crowd; n[0] agent; v[0..2]
    FindCorners,        // crowd; n[0] agent; n[1] max corners
    Update,             // crowd; v[0] dt
};

struct Call {
    Op op = Op::NearestPoly;
    int mesh = -1;
    int crowd = -1;
    unsigned short flags = 0;
    int n[2] = {0, 0};
    std::uint64_t refs[2] = {0, 0};
    float v[6] = {};
    std::vector<unsigned char> params;  // an agent's parameters as the crowd takes them
    MeshData meshData;
    // What the call gave: a polygon, a count (path polygons, corners, agent index), a point or the corners.
    std::uint64_t resultRef = 0;
    int resultCount = 0;
    std::vector<float> result;
};

struct Recording {
    std::vector<Call> calls;
    int meshes = 0;
    int crowds = 0;
    // Where each frame's calls end, as the benchmark marks them.
    std::vector<std::size_t> frameEnds;
};

inline Recording* active = nullptr;

}  // namespace platform::nav_recording
