/*
 * Takes a snapshot of a Detour mesh, its parameters and the raw bytes of its tiles, as a single
 * recording call that no longer depends on the mesh.
 */
#include "platform/nav/recast/RecastRecorder.h"

#include <DetourNavMesh.h>

namespace platform::detail {

nav_recording::Call RecastRecorder::MeshCall(const dtNavMesh& mesh, int id, int queryNodes) {
    nav_recording::Call call;
    call.op = nav_recording::Op::Mesh;
    call.mesh = id;
    nav_recording::MeshData& data = call.meshData;
    const dtNavMeshParams* params = mesh.getParams();
    for (int axis = 0; axis < 3; ++axis) data.origin[axis] = params->orig[axis];
    data.tileWidth = params->tileWidth;
    data.tileHeight = params->tileHeight;
    data.maxTiles = params->maxTiles;
    data.maxPolys = params->maxPolys;
    data.queryNodes = queryNodes;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // getMaxTiles counts slots, not loaded tiles, so empty slots are passed over.
        if (!tile || !tile->header || !tile->data) continue;
        nav_recording::Tile t;
        // The reference is kept because polygon references are built from the tile's slot and
        // salt.
        t.ref = mesh.getTileRef(tile);
        t.data.assign(tile->data, tile->data + tile->dataSize);
        data.tiles.push_back(std::move(t));
    }
    return call;
}

}  // namespace platform::detail
