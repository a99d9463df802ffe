/*
 * Makes recorded navigation calls again on plain Detour objects and, on request, collects what
 * they answer. Play walks the recording in order and finds each call's mesh and crowd by the ids
 * it carries. Calls build on one another: meshes must be loaded before they are queried, crowds
 * created before they get agents, and a straight path runs over the polygons of the last path
 * found on the same mesh. All of this lives in State, which lasts from one Play to the next, so
 * ranges have to be played in recorded order.
 */
#include "bench/platform/replay/NavReplay.h"

#include <algorithm>
#include <cstring>

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace benchreplay {

namespace rec = platform::nav_recording;

namespace {

// Bounds both a stored path and the polygons a raycast visits; Detour cuts a longer path off at
// this length.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;

// One mesh with its query. Both pointers stay null until LoadMesh fills the entry.
struct Mesh {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtPolyRef path[kMaxPathPolys];  // the last path found, for its straight path
    int pathCount = 0;
};

// The mesh is kept as an index, not a pointer, because State::meshes may move its entries when it
// grows.
struct Crowd {
    dtCrowd* crowd = nullptr;
    int mesh = -1;
};

// With nothing excluded, a polygon passes when it shares at least one bit with `flags`.
dtQueryFilter FilterOf(unsigned short flags) {
    dtQueryFilter filter;
    filter.setIncludeFlags(flags);
    filter.setExcludeFlags(0);
    return filter;
}

// The recorded bytes are the memory image of the struct. Fewer bytes leave the remaining fields
// zero, and extra ones are dropped.
dtCrowdAgentParams ParamsOf(const std::vector<unsigned char>& bytes) {
    dtCrowdAgentParams p{};
    std::memcpy(&p, bytes.data(), std::min(bytes.size(), sizeof p));
    return p;
}

// Each tile is copied because Detour links tiles in place and, with DT_TILE_FREE_DATA, frees the
// buffer itself, while the recording must stay unchanged. The recorded tile reference is asked for
// again so that polygon references in later calls still fit.
void AddTiles(dtNavMesh& mesh, const rec::MeshData& data) {
    for (const rec::Tile& tile : data.tiles) {
        auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.data.size()), DT_ALLOC_PERM));
        std::memcpy(copy, tile.data.data(), tile.data.size());
        // A refused tile does not pass to the mesh, so its buffer is freed here.
        if (dtStatusFailed(mesh.addTile(copy, static_cast<int>(tile.data.size()), DT_TILE_FREE_DATA,
                                        static_cast<dtTileRef>(tile.ref), nullptr)))
            dtFree(copy);
    }
}

}  // namespace

struct NavReplay::State {
    std::vector<Mesh> meshes;
    std::vector<Crowd> crowds;

    // Crowds go first, since they work on the meshes. Entries left empty by a resize hold null
    // pointers, which Detour's free functions accept.
    ~State() {
        for (Crowd& c : crowds) dtFreeCrowd(c.crowd);
        for (Mesh& m : meshes) {
            dtFreeNavMeshQuery(m.query);
            dtFreeNavMesh(m.mesh);
        }
    }

    // Ids are indexes into `meshes`: loading id 2 first makes three entries, two of them empty. A
    // second load of an id keeps its dtNavMesh and query and exchanges only the tiles, so crowds
    // bound to that mesh remain usable.
    void LoadMesh(int id, const rec::MeshData& data) {
        if (id < 0) return;
        if (id >= static_cast<int>(meshes.size())) meshes.resize(static_cast<std::size_t>(id) + 1);
        Mesh& m = meshes[static_cast<std::size_t>(id)];
        if (m.mesh) {
            // The tiles again, under the references the crowd's corridors hold.
            for (int i = 0; i < m.mesh->getMaxTiles(); ++i) {
                // The cast selects the public const getTile; the non-const overload is private to
                // dtNavMesh.
                const dtMeshTile* tile = static_cast<const dtNavMesh*>(m.mesh)->getTile(i);
                // A slot without a header holds no tile. With no output pointers given, removeTile
                // frees the data the mesh owns.
                if (tile && tile->header) m.mesh->removeTile(m.mesh->getTileRef(tile), nullptr, nullptr);
            }
            AddTiles(*m.mesh, data);
            return;
        }
        dtNavMeshParams params{};
        dtVcopy(params.orig, data.origin);
        params.tileWidth = data.tileWidth;
        params.tileHeight = data.tileHeight;
        params.maxTiles = data.maxTiles;
        params.maxPolys = data.maxPolys;
        m.mesh = dtAllocNavMesh();
        m.mesh->init(&params);
        AddTiles(*m.mesh, data);
        m.query = dtAllocNavMeshQuery();
        m.query->init(m.mesh, data.queryNodes);
    }

    // Gives null for a negative or too large id and for an entry never loaded. The pointer holds
    // only until `meshes` grows again.
    Mesh* MeshOf(int id) {
        return id >= 0 && id < static_cast<int>(meshes.size()) && meshes[id].mesh ? &meshes[id] : nullptr;
    }
    Crowd* CrowdOf(int id) {
        return id >= 0 && id < static_cast<int>(crowds.size()) && crowds[id].crowd ? &crowds[id] : nullptr;
    }
};

// The recording is held by reference and must outlive the replay.
NavReplay::NavReplay(const rec::Recording& recording) : recording_(recording), state_(std::make_unique<State>()) {}

NavReplay::~NavReplay() = default;

void NavReplay::Play(std::size_t from, std::size_t to, std::vector<NavFound>* found) {
    State& s = *state_;
    to = std::min(to, recording_.calls.size());
    for (std::size_t k = from; k < to; ++k) {
        const rec::Call& call = recording_.calls[k];
        Mesh* m = s.MeshOf(call.mesh);
        Crowd* c = s.CrowdOf(call.crowd);
        // getAgentCount is the crowd's capacity, so this checks the index but not whether the
        // agent is active. Only MovePosition and FindCorners use the result.
        dtCrowdAgent* agent = c && call.n[0] >= 0 && call.n[0] < c->crowd->getAgentCount()
                                  ? c->crowd->getEditableAgent(call.n[0])
                                  : nullptr;
        NavFound out;
        out.op = call.op;
        // A case that leaves by break adds an entry to `found`, while one that uses continue adds
        // none.
        switch (call.op) {
        case rec::Op::Mesh: s.LoadMesh(call.mesh, call.meshData); continue;
        case rec::Op::NearestPoly: {
            dtPolyRef ref = 0;
            float point[3] = {0, 0, 0};
            // A call that names a crowd searches with that crowd's own query and first filter;
            // otherwise the mesh's query and the recorded flags serve.
            if (c) {
                c->crowd->getNavMeshQuery()->findNearestPoly(call.v, call.v + 3, c->crowd->getFilter(0), &ref, point);
            } else if (m) {
                const dtQueryFilter filter = FilterOf(call.flags);
                m->query->findNearestPoly(call.v, call.v + 3, &filter, &ref, point);
            }
            out.ref = ref;
            if (ref) out.values.assign(point, point + 3);
            break;
        }
        case rec::Op::FindPath: {
            if (!m) break;
            const dtQueryFilter filter = FilterOf(call.flags);
            m->pathCount = 0;
            m->query->findPath(static_cast<dtPolyRef>(call.refs[0]), static_cast<dtPolyRef>(call.refs[1]), call.v,
                               call.v + 3, &filter, m->path, &m->pathCount, kMaxPathPolys);
            out.count = m->pathCount;
            // The last polygon shows whether the goal was reached: a partial path ends on another
            // one.
            out.ref = m->pathCount > 0 ? m->path[m->pathCount - 1] : 0;
            break;
        }
        case rec::Op::ClosestPointOnPoly: {
            if (!m) break;
            float point[3];
            m->query->closestPointOnPoly(static_cast<dtPolyRef>(call.refs[0]), call.v, point, nullptr);
            continue;
        }
        case rec::Op::StraightPath: {
            if (!m) break;
            float corners[kMaxCorners * 3];
            int count = 0;
            // Needs the path left by the latest FindPath on this mesh. The corner limit is capped
            // to the local buffer, and each corner gives three values, so 4 corners make 12.
            m->query->findStraightPath(call.v, call.v + 3, m->path, m->pathCount, corners, nullptr, nullptr, &count,
                                       std::min(call.n[0], kMaxCorners), 0);
            out.count = count;
            out.values.assign(corners, corners + count * 3);
            break;
        }
        case rec::Op::Raycast: {
            if (!m) break;
            const dtQueryFilter filter = FilterOf(call.flags);
            float t = 0;
            float normal[3] = {0, 0, 0};
            dtPolyRef polys[kMaxPathPolys];
            int count = 0;
            m->query->raycast(static_cast<dtPolyRef>(call.refs[0]), call.v, call.v + 3, &filter, &t, normal, polys,
                              &count, kMaxPathPolys);
            // Detour sets `t` to FLT_MAX when no wall is hit.
            out.values = {t};
            break;
        }
        case rec::Op::CrowdCreate: {
            if (!m || call.crowd < 0) continue;
            if (call.crowd >= static_cast<int>(s.crowds.size())) s.crowds.resize(static_cast<std::size_t>(call.crowd) + 1);
            Crowd& made = s.crowds[static_cast<std::size_t>(call.crowd)];
            made.crowd = dtAllocCrowd();
            made.mesh = call.mesh;
            made.crowd->init(call.n[0], call.v[0], m->mesh);
            continue;
        }
        case rec::Op::AddAgent: {
            if (!c) break;
            const dtCrowdAgentParams p = ParamsOf(call.params);
            out.count = c->crowd->addAgent(call.v, &p);
            break;
        }
        case rec::Op::RemoveAgent:
            if (c) c->crowd->removeAgent(call.n[0]);
            continue;
        case rec::Op::UpdateParams:
            if (c) {
                const dtCrowdAgentParams p = ParamsOf(call.params);
                c->crowd->updateAgentParameters(call.n[0], &p);
            }
            continue;
        case rec::Op::RequestTarget:
            if (c) c->crowd->requestMoveTarget(call.n[0], static_cast<dtPolyRef>(call.refs[0]), call.v);
            continue;
        case rec::Op::ResetTarget:
            if (c) c->crowd->resetMoveTarget(call.n[0]);
            continue;
        case rec::Op::MovePosition:
            if (agent && s.MeshOf(c->mesh)) {
                agent->corridor.movePosition(call.v, s.MeshOf(c->mesh)->query, c->crowd->getFilter(0));
                // The corridor may stop short of the requested point at the mesh's edge, so the
                // agent takes the position the corridor reached.
                dtVcopy(agent->npos, agent->corridor.getPos());
            }
            continue;
        case rec::Op::FindCorners: {
            if (!agent || !s.MeshOf(c->mesh)) break;
            float corners[32 * 3];
            unsigned char flags[32];
            dtPolyRef polys[32];
            // The three arrays hold 32 corners, so a larger recorded limit is cut to that.
            out.count = agent->corridor.findCorners(corners, flags, polys, std::min(call.n[1], 32),
                                                    s.MeshOf(c->mesh)->query, c->crowd->getFilter(0));
            break;
        }
        case rec::Op::Update:
            if (c) c->crowd->update(call.v[0], nullptr);
            continue;
        }
        if (found) found->push_back(std::move(out));
    }
}

}  // namespace benchreplay
