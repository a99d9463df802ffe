/*
 * Turns build input into a Detour navigation mesh through a tile cache, answers point, path and
 * ray queries on it and carves box obstacles into it. BuildMesh rasterises triangles and solids
 * into layers tile by tile, or takes the layers from the bake cache, and has the tile cache build
 * mesh tiles from them. Queries snap their start to a polygon and work on polygon references from
 * there. Obstacle changes enter the cache's request queue and show in the mesh once Settle has
 * run, at once or, while deferred, in batches.
 */
#include "platform/nav/recast/RecastMesh.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include "platform/nav/recast/RecastBakeCache.h"
#include "platform/nav/recast/RecastCrowd.h"
#include "platform/nav/recast/RecastPathSearch.h"
#include "platform/nav/recast/RecastRecorder.h"

namespace platform::detail {

namespace {

using nav_backend::kExtents;

constexpr int kMaxPathPolys = RecastPathSearch::kMaxPathPolys;
constexpr int kMaxCorners = RecastPathSearch::kMaxCorners;
// Caps the stacked floors kept per tile. The tile counts of both the cache and the mesh are sized
// by it, and the bake leaves out layers past the fourth.
constexpr int kLayersPerTile = 4;
constexpr int kQueryNodes = RecastPathSearch::kQueryNodes;

using nav_recording::Op;

// Our area index <-> Recast's area id: Walkable is Recast's walkable area, Not
// Walkable is its null area, the others keep their number.
unsigned char RecastArea(int area) {
    if (area == 0) return RC_WALKABLE_AREA;
    // A number outside 0 to 15 has no bit in the 16-bit polygon flags, so it becomes unwalkable
    // too. Area 3 stays 3, while area 0 becomes Recast's 63.
    if (area == 1 || area < 0 || area > 15) return RC_NULL_AREA;
    return static_cast<unsigned char>(area);
}
// Meant for walkable ids. The null id 0 would also give index 0, but no polygon is built from null
// cells.
int AreaIndex(unsigned char recastArea) {
    return recastArea == RC_WALKABLE_AREA ? 0 : recastArea;
}

// Keeps the low 16 bits, one per area: a mask of 8 selects area 3, and -1 becomes 0xffff, which
// selects all sixteen.
unsigned short IncludeFlags(int areaMask) {
    return static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu);
}

// Layers are kept uncompressed: meshes are small and memory is cheap here.
struct RawCompressor final : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressed, int* compressedSize) override {
        // Fails rather than cutting the layer short; maxCompressedSize promises exactly the input
        // size, so a buffer sized by it fits.
        if (bufferSize > maxCompressed) return DT_FAILURE;
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE;
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Polygon flags are the area's bit, so an area mask filters them directly.
struct AreaFlags final : dtTileCacheMeshProcess {
    // The tile cache calls this for each mesh tile it builds, including rebuilds around obstacles,
    // so flags survive carving. Area 3 gets flag 8 and Recast's 63 maps to index 0 and flag 1.
    // polyAreas is left as it is, because SamplePosition reads the area back from the polygon.
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i)
            polyFlags[i] = static_cast<unsigned short>(1u << AreaIndex(polyAreas[i]));
    }
};

// Recast's objects must go back through its own free functions. With these deleters, the early
// continue and return in the bake loop release them as well.
struct FreeHeightfield {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct FreeCompact {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct FreeLayers {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// Rounds up to a power of two: 100 gives 128, and zero or less gives 1.
int NextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}
// Rounds down, so it is exact for the powers of two that NextPow2 returns: 128 gives 7.
int Log2(int v) {
    int r = 0;
    while ((1 << (r + 1)) <= v) ++r;
    return r;
}

// Fills each box's inside in the heightfield: one span per column from where
// the column's centre line enters the box to where it leaves. Merged with the
// surface spans, the box's top keeps its area and its inside is solid.
void FillSolids(rcContext& ctx, rcHeightfield& hf, const std::vector<SolidBox>& solids, float walkableSlope,
                int mergeThreshold) {
    // The same slope limit the triangles are marked with, as a cosine, so that box tops and
    // triangles are judged alike.
    const float minUp = std::cos(walkableSlope * 3.14159265f / 180.0f);
    for (const SolidBox& box : solids) {
        Quaternion inverse = Quaternion::Inverse(box.rotation);
        // World up in the box's own axes, used twice. Its components are the cosines between up
        // and the face normals, and further down they are the direction of a vertical line in box
        // space.
        Vector3 up = inverse * Vector3::Up();
        // The span takes the area of the box's top: its most upward face.
        float topUp = std::max({std::fabs(up.x), std::fabs(up.y), std::fabs(up.z)});
        // Any face can be the top. A box tipped 50 degrees about x has components 0.64 and 0.77;
        // with a 45 degree limit (0.71) the larger one passes, as the former side face now lies 40
        // degrees from flat.
        unsigned char area = topUp >= minUp ? RecastArea(box.area) : RC_NULL_AREA;
        // Half the box's diagonal, which bounds it at any rotation. Half extents of (1,2,2) reach
        // 3 units, or 6 cells at a cell size of 0.5. Clamping to the grid leaves the loops empty
        // for a box well outside the tile.
        float reach = box.halfExtents.Magnitude();
        int x0 = std::max(0, static_cast<int>((box.center.x - reach - hf.bmin[0]) / hf.cs));
        int x1 = std::min(hf.width - 1, static_cast<int>((box.center.x + reach - hf.bmin[0]) / hf.cs));
        int z0 = std::max(0, static_cast<int>((box.center.z - reach - hf.bmin[2]) / hf.cs));
        int z1 = std::min(hf.height - 1, static_cast<int>((box.center.z + reach - hf.bmin[2]) / hf.cs));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                // The line starts at height 0 and its direction has unit length, so the distances
                // lo and hi along it are world heights.
                Vector3 column(hf.bmin[0] + (static_cast<float>(x) + 0.5f) * hf.cs, 0,
                               hf.bmin[2] + (static_cast<float>(z) + 0.5f) * hf.cs);
                Vector3 o = inverse * (column - box.center);
                float lo = -FLT_MAX, hi = FLT_MAX;
                bool hit = true;
                // Clips the vertical line against the box's three pairs of faces. What is left
                // after all three, from lo to hi, lies inside the box.
                for (int axis = 0; axis < 3 && hit; ++axis) {
                    float oi = axis == 0 ? o.x : (axis == 1 ? o.y : o.z);
                    float di = axis == 0 ? up.x : (axis == 1 ? up.y : up.z);
                    float hi_ = axis == 0 ? box.halfExtents.x : (axis == 1 ? box.halfExtents.y : box.halfExtents.z);
                    // The line runs parallel to this pair of faces: it is between them along its
                    // whole length or not at all, and dividing by di would blow up.
                    if (std::fabs(di) < 1e-6f) {
                        hit = std::fabs(oi) <= hi_;
                        continue;
                    }
                    // An upright box centred at height 5 with half height 1 has oi = -5 and di =
                    // 1, giving a = 4 and b = 6. A negative di swaps the two, hence the min and
                    // max below.
                    float a = (-hi_ - oi) / di, b = (hi_ - oi) / di;
                    lo = std::max(lo, std::min(a, b));
                    hi = std::min(hi, std::max(a, b));
                    hit = lo <= hi;
                }
                if (!hit) continue;
                // Rounds outwards so that partly filled cells count as solid. With bmin at 0 and a
                // cell height of 0.25, 4.1 to 6.1 becomes cells 16 to 25.
                int smin = static_cast<int>(std::floor((lo - hf.bmin[1]) / hf.ch));
                int smax = static_cast<int>(std::ceil((hi - hf.bmin[1]) / hf.ch));
                if (smax < 0 || smin > RC_SPAN_MAX_HEIGHT) continue;
                // Keeps the span inside the range Recast can store, and its top no lower than its
                // bottom, before the casts to unsigned short.
                smin = std::clamp(smin, 0, RC_SPAN_MAX_HEIGHT);
                smax = std::clamp(smax, smin, RC_SPAN_MAX_HEIGHT);
                rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax), area,
                          mergeThreshold);
            }
    }
}

// Owns the tile cache, the mesh and the query. All queries share that one query object and its
// node pool, although they are const.
class RecastMesh final : public nav_backend::Mesh {
public:
    // The body runs before the members are destroyed, so the allocator, compressor and meshProcess
    // the cache points to outlive it. The free functions accept null, on which a bake that failed
    // part way relies.
    ~RecastMesh() override {
        dtFreeNavMeshQuery(query);
        dtFreeTileCache(cache);
        dtFreeNavMesh(mesh);
    }

    bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) const override;
    bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const override;
    bool Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask) const override;
    unsigned int AddObstacle(Vector3 center, Vector3 halfExtents, float yRadians) override;
    void RemoveObstacle(unsigned int ref) override;
    void DeferRebuilds(bool defer) override {
        deferred = defer;
        // Also a change that touches no tile: a removal frees its slot only once taken.
        if (!defer && pendingRequests > 0) Settle();
    }
    std::unique_ptr<nav_backend::Crowd> CreateCrowd(int maxAgents, float maxAgentRadius) override {
        // Recorder() has to run before recordId is read, since it may be the call that assigns the
        // number.
        return RecastCrowd::Create(*mesh, *query, maxAgents, maxAgentRadius, Recorder() ? recordId : -1);
    }
    std::unique_ptr<nav_backend::PathSearch> CreatePathSearch() override { return RecastPathSearch::Create(*mesh); }
    dtNavMesh* NativeMesh() const override { return mesh; }
    dtNavMeshQuery* NativeQuery() const override { return query; }

    // A polygon passes when its flag is in the mask. Area costs stay at Detour's defaults, so no
    // area is dearer to cross than another.
    dtQueryFilter Filter(int areaMask) const {
        dtQueryFilter filter;
        filter.setIncludeFlags(IncludeFlags(areaMask));
        filter.setExcludeFlags(0);
        return filter;
    }
    void Settle();
    // Before queueing a deferred change: rebuilds what is queued when one more
    // change could overflow the cache's request queue or its list of tiles to
    // rebuild (which drops tiles beyond its end).
    void MakeRoom();
    void Touch(const dtTileCacheObstacle* ob, bool added);

    // Null unless a recording is being made; a recording begun since the mesh
    // was baked first gets its tiles.
    nav_recording::Recording* Recorder() const {
        nav_recording::Recording* r = nav_recording::active;
        if (r && r != recordedInto) [[unlikely]]
            RecordMesh(*r);
        return r;
    }
    // Called again for the same recording, it keeps the mesh's number and appends the tiles as
    // they stand, which is how Settle reports carving.
    void RecordMesh(nav_recording::Recording& r) const {
        if (recordedInto != &r) {
            recordedInto = &r;
            recordId = r.meshes++;
        }
        r.calls.push_back(RecastRecorder::MeshCall(*mesh, recordId, kQueryNodes));
    }
    void RecordNearest(nav_recording::Recording& r, const float* centre, const float* extents,
                       const dtQueryFilter& filter, dtPolyRef ref, const float* point) const {
        auto call = RecastRecorder::Make(Op::NearestPoly, recordId, -1,
                                         {centre[0], centre[1], centre[2], extents[0], extents[1], extents[2]});
        call.flags = filter.getIncludeFlags();
        call.resultRef = ref;
        // Callers pass an uninitialised point, and Detour fills it when it finds a polygon.
        if (ref) call.result.assign(point, point + 3);
        r.calls.push_back(std::move(call));
    }

    // Mutable because const queries may be the first to write the mesh into a recording.
    mutable nav_recording::Recording* recordedInto = nullptr;
    mutable int recordId = -1;

    RawCompressor compressor;
    AreaFlags meshProcess;
    dtTileCacheAlloc allocator;
    dtTileCache* cache = nullptr;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;

    // Deferred changes: how many are queued and the tiles they touch.
    bool deferred = false;
    int pendingRequests = 0;
    // Holds each tile once, however many changes touch it.
    std::vector<dtCompressedTileRef> pendingTiles;
};

// A kept tile handed to a new bake as its first bake handed it over.
void AddBakedTile(RecastMesh& impl, const BakedTile& tile) {
    for (const std::vector<unsigned char>& layer : tile.layers) {
        const int size = static_cast<int>(layer.size());
        // The cache frees its tiles with dtFree, so it gets its own copy and the kept layer stays
        // available for further bakes. If addTile fails, ownership was not taken and the copy is
        // freed here.
        auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        if (!data) continue;
        std::memcpy(data, layer.data(), layer.size());
        if (dtStatusFailed(impl.cache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) dtFree(data);
    }
    if (tile.built) impl.cache->buildNavMeshTilesAt(tile.tx, tile.ty, impl.mesh);
}

// Returns a mesh the caller owns, or null with error set. The unique_ptr releases whatever exists
// at an early return.
nav_backend::Mesh* BuildMesh(const NavBuildInput& input, const NavigationSettings& s, std::string& error) {
    const int nv = static_cast<int>(input.vertices.size());
    const int nt = static_cast<int>(input.triangles.size() / 3);
    std::vector<float> verts(static_cast<std::size_t>(nv) * 3);
    // The bounds come from the vertices alone; FillSolids clips boxes to the grid made from them.
    float bmin[3] = {FLT_MAX, FLT_MAX, FLT_MAX}, bmax[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (int i = 0; i < nv; ++i) {
        const Vector3& v = input.vertices[static_cast<std::size_t>(i)];
        float p[3] = {v.x, v.y, v.z};
        for (int k = 0; k < 3; ++k) {
            verts[static_cast<std::size_t>(i) * 3 + k] = p[k];
            bmin[k] = std::min(bmin[k], p[k]);
            bmax[k] = std::max(bmax[k], p[k]);
        }
    }
    rcContext ctx(false);
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, s.agentSlope, verts.data(), nv, input.triangles.data(), nt, areas.data());
    // Triangles too steep to walk stay null whatever area they were given. A triangle past the end
    // of the areas list counts as area 0.
    for (int i = 0; i < nt; ++i) {
        int area = i < static_cast<int>(input.areas.size()) ? input.areas[static_cast<std::size_t>(i)] : 0;
        if (areas[static_cast<std::size_t>(i)] == RC_WALKABLE_AREA) areas[static_cast<std::size_t>(i)] = RecastArea(area);
    }

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Rounds against the agent, so that it is not sent where it doesn't fit. With cells 0.3 high
    // and 0.2 wide, a height of 2 becomes 7 cells, a climb of 0.4 becomes 1 and a radius of 0.5
    // becomes 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // The layer header stores widths and cell positions as unsigned char, so a tile must stay
    // under 256 cells.
    cfg.tileSize = std::clamp(s.tileSize, 16, 128);
    // The border lets erosion and filtering see geometry beyond the tile's edge, so neighbouring
    // tiles agree there. A tile of 64 with a radius of 3 cells gets a border of 6 and a grid 76
    // wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    // Room above the highest surface for the agent to stand.
    bmax[1] += s.agentHeight;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);

    int gw = 0, gh = 0;
    rcCalcGridSize(bmin, bmax, cfg.cs, &gw, &gh);
    // Rounds up so that a part tile at the end is covered: 130 cells with tiles of 64 give (130 +
    // 63) / 64 = 3.
    const int tw = (gw + cfg.tileSize - 1) / cfg.tileSize;
    const int th = (gh + cfg.tileSize - 1) / cfg.tileSize;

    auto data = std::make_unique<RecastMesh>();
    RecastMesh& impl = *data;

    dtTileCacheParams tcparams{};
    rcVcopy(tcparams.orig, bmin);
    tcparams.cs = cfg.cs;
    tcparams.ch = cfg.ch;
    tcparams.width = cfg.tileSize;
    tcparams.height = cfg.tileSize;
    // The tile cache takes these three in world units and converts them itself, unlike the cell
    // counts in cfg.
    tcparams.walkableHeight = s.agentHeight;
    tcparams.walkableRadius = s.agentRadius;
    tcparams.walkableClimb = s.agentClimb;
    tcparams.maxSimplificationError = cfg.maxSimplificationError;
    tcparams.maxTiles = tw * th * kLayersPerTile;
    tcparams.maxObstacles = std::max(1, s.maxObstacles);
    impl.cache = dtAllocTileCache();
    if (!impl.cache || dtStatusFailed(impl.cache->init(&tcparams, &impl.allocator, &impl.compressor, &impl.meshProcess))) {
        error = "could not set up the tile cache";
        return nullptr;
    }

    dtNavMeshParams params{};
    rcVcopy(params.orig, bmin);
    params.tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
    params.tileHeight = static_cast<float>(cfg.tileSize) * cfg.cs;
    // Tile and polygon numbers share 22 bits of a 32-bit reference, which leaves the 10 bits
    // Detour needs at least for its salt. A 5 by 5 grid has 100 layers, rounded up to 128: 7 bits
    // for tiles and 15, or 32768, for polygons. At the cap of 14 tile bits, 256 polygons per tile
    // remain.
    int tileBits = std::min(Log2(NextPow2(tw * th * kLayersPerTile)), 14);
    int polyBits = 22 - tileBits;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    impl.mesh = dtAllocNavMesh();
    if (!impl.mesh || dtStatusFailed(impl.mesh->init(&params))) {
        error = "could not set up the navigation mesh";
        return nullptr;
    }

    // The cache and mesh above are set up afresh either way; a match saves rasterising and
    // building the layers.
    std::string key = RecastBakeCache::KeyOf(input, s);
    if (const std::vector<BakedTile>* kept = RecastBakeCache::Find(key)) {
        for (const BakedTile& tile : *kept) AddBakedTile(impl, tile);
    } else {
        std::vector<BakedTile> baked;
        for (int ty = 0; ty < th; ++ty)
            for (int tx = 0; tx < tw; ++tx) {
                // Added before any work is done, so a tile skipped further down stays in the list
                // with built false and a replay skips it too.
                BakedTile& tile = baked.emplace_back();
                tile.tx = tx;
                tile.ty = ty;
                rcConfig tcfg = cfg;
                // With tiles of 64 cells, a cell size of 0.25 and a border of 6, tile 1 covers 16
                // to 32 from bmin, and with its border 14.5 to 33.5.
                tcfg.bmin[0] = bmin[0] + static_cast<float>(tx * cfg.tileSize) * cfg.cs -
                               static_cast<float>(cfg.borderSize) * cfg.cs;
                tcfg.bmin[2] = bmin[2] + static_cast<float>(ty * cfg.tileSize) * cfg.cs -
                               static_cast<float>(cfg.borderSize) * cfg.cs;
                tcfg.bmax[0] = bmin[0] + static_cast<float>((tx + 1) * cfg.tileSize) * cfg.cs +
                               static_cast<float>(cfg.borderSize) * cfg.cs;
                tcfg.bmax[2] = bmin[2] + static_cast<float>((ty + 1) * cfg.tileSize) * cfg.cs +
                               static_cast<float>(cfg.borderSize) * cfg.cs;
                std::unique_ptr<rcHeightfield, FreeHeightfield> solid(rcAllocHeightfield());
                if (!solid || !rcCreateHeightfield(&ctx, *solid, tcfg.width, tcfg.height, tcfg.bmin, tcfg.bmax, tcfg.cs,
                                                   tcfg.ch)) {
                    error = "out of memory for a tile";
                    return nullptr;
                }
                rcRasterizeTriangles(&ctx, verts.data(), nv, input.triangles.data(), areas.data(), nt, *solid,
                                     tcfg.walkableClimb);
                // Solids must be in before the filters, which judge headroom and ledges from the
                // finished spans. Added later, the floor under a box would still pass as open
                // ground.
                FillSolids(ctx, *solid, input.solids, s.agentSlope, tcfg.walkableClimb);
                // The first filter makes low steps walkable and the next two take spans away, so
                // they must come after it to judge those steps as well.
                rcFilterLowHangingWalkableObstacles(&ctx, tcfg.walkableClimb, *solid);
                rcFilterLedgeSpans(&ctx, tcfg.walkableHeight, tcfg.walkableClimb, *solid);
                rcFilterWalkableLowHeightSpans(&ctx, tcfg.walkableHeight, *solid);
                std::unique_ptr<rcCompactHeightfield, FreeCompact> chf(rcAllocCompactHeightfield());
                if (!chf || !rcBuildCompactHeightfield(&ctx, tcfg.walkableHeight, tcfg.walkableClimb, *solid, *chf))
                    continue;
                // Shrinks the walkable area by the agent's radius, so that queries can treat the
                // agent as a point.
                rcErodeWalkableArea(&ctx, tcfg.walkableRadius, *chf);
                std::unique_ptr<rcHeightfieldLayerSet, FreeLayers> layers(rcAllocHeightfieldLayerSet());
                if (!layers || !rcBuildHeightfieldLayers(&ctx, *chf, tcfg.borderSize, tcfg.walkableHeight, *layers))
                    continue;
                for (int i = 0; i < std::min(layers->nlayers, kLayersPerTile); ++i) {
                    const rcHeightfieldLayer& layer = layers->layers[i];
                    dtTileCacheLayerHeader header{};
                    header.magic = DT_TILECACHE_MAGIC;
                    header.version = DT_TILECACHE_VERSION;
                    header.tx = tx;
                    header.ty = ty;
                    header.tlayer = i;
                    dtVcopy(header.bmin, layer.bmin);
                    dtVcopy(header.bmax, layer.bmax);
                    header.width = static_cast<unsigned char>(layer.width);
                    header.height = static_cast<unsigned char>(layer.height);
                    header.minx = static_cast<unsigned char>(layer.minx);
                    header.maxx = static_cast<unsigned char>(layer.maxx);
                    header.miny = static_cast<unsigned char>(layer.miny);
                    header.maxy = static_cast<unsigned char>(layer.maxy);
                    header.hmin = static_cast<unsigned short>(layer.hmin);
                    header.hmax = static_cast<unsigned short>(layer.hmax);
                    unsigned char* tileData = nullptr;
                    int tileSize = 0;
                    if (dtStatusFailed(dtBuildTileCacheLayer(&impl.compressor, &header, layer.heights, layer.areas,
                                                             layer.cons, &tileData, &tileSize)))
                        continue;
                    // Copied while tileData is still ours to read, because addTile hands ownership
                    // to the cache.
                    tile.layers.emplace_back(tileData, tileData + tileSize);
                    if (dtStatusFailed(impl.cache->addTile(tileData, tileSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
                        dtFree(tileData);
                }
                tile.built = true;
                // Builds mesh tiles for the layers the cache holds at this position, so it has to
                // follow the loop that adds them.
                impl.cache->buildNavMeshTilesAt(tx, ty, impl.mesh);
            }
        // Reached once all tiles were worked through; running out of memory returns earlier and
        // keeps nothing. A bake that turns out to have no walkable surface is kept as well.
        RecastBakeCache::Keep(std::move(key), std::move(baked));
    }

    impl.query = dtAllocNavMeshQuery();
    if (!impl.query || dtStatusFailed(impl.query->init(impl.mesh, kQueryNodes))) {
        error = "could not set up the mesh query";
        return nullptr;
    }
    bool any = false;
    for (int i = 0; i < impl.mesh->getMaxTiles() && !any; ++i) {
        // The cast picks the public const getTile; the non-const overload is private to dtNavMesh.
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(impl.mesh)->getTile(i);
        any = tile && tile->header && tile->header->polyCount > 0;
    }
    if (!any) {
        error = "no walkable surface";
        return nullptr;
    }
    // Called for its effect: during a recording the new mesh's tiles go in now, ahead of any query
    // on it.
    impl.Recorder();
    return data.release();
}

// Finds the nearest point on the mesh within maxDistance. On failure hit is left with an infinite
// position and distance.
bool RecastMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) const {
    hit = NavMeshHit{};
    hit.position = Vector3::PositiveInfinity();
    hit.distance = std::numeric_limits<float>::infinity();
    // Written as a negation so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0)) return false;
    dtQueryFilter filter = Filter(areaMask);
    float extents[3] = {maxDistance, maxDistance, maxDistance};
    float centre[3] = {source.x, source.y, source.z};
    dtPolyRef ref = 0;
    float nearest[3];
    const dtStatus found = query->findNearestPoly(centre, extents, &filter, &ref, nearest);
    if (auto* r = Recorder()) [[unlikely]]
        RecordNearest(*r, centre, extents, filter, ref, nearest);
    if (dtStatusFailed(found) || !ref) return false;
    Vector3 point(nearest[0], nearest[1], nearest[2]);
    float distance = Vector3::Distance(point, source);
    // The search covers a box, which reaches further at its corners than maxDistance. With a limit
    // of 2, a point 1.5 away on each axis is in the box but 2.6 away, and is refused.
    if (distance > maxDistance) return false;
    unsigned char area = 0;
    mesh->getPolyArea(ref, &area);
    hit.position = point;
    hit.normal = Vector3::Up();
    hit.distance = distance;
    hit.mask = 1 << AreaIndex(area);
    hit.hit = true;
    return true;
}

// Snaps both ends to polygons, finds the chain of polygons between them and pulls it straight into
// corners. It returns false with an invalid status when either end has no polygon nearby or no
// chain is found.
bool RecastMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const {
    path.corners.clear();
    path.status = NavMeshPathStatus::PathInvalid;
    dtQueryFilter filter = Filter(areaMask);
    float start[3] = {source.x, source.y, source.z};
    float end[3] = {target.x, target.y, target.z};
    dtPolyRef startRef = 0, endRef = 0;
    float startPoint[3], endPoint[3];
    auto* r = Recorder();
    query->findNearestPoly(start, kExtents, &filter, &startRef, startPoint);
    if (r) [[unlikely]]
        RecordNearest(*r, start, kExtents, filter, startRef, startPoint);
    query->findNearestPoly(end, kExtents, &filter, &endRef, endPoint);
    if (r) [[unlikely]]
        RecordNearest(*r, end, kExtents, filter, endRef, endPoint);
    if (!startRef || !endRef) return false;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    dtStatus status = query->findPath(startRef, endRef, startPoint, endPoint, &filter, polys, &count, kMaxPathPolys);
    if (r) [[unlikely]] {
        auto call = RecastRecorder::Make(Op::FindPath, recordId, -1,
                                         {startPoint[0], startPoint[1], startPoint[2], endPoint[0], endPoint[1], endPoint[2]},
                                         {startRef, endRef});
        call.flags = filter.getIncludeFlags();
        call.resultCount = count;
        call.resultRef = count > 0 ? polys[count - 1] : 0;
        r->calls.push_back(std::move(call));
    }
    if (dtStatusFailed(status) || count == 0) return false;
    // When the target can't be reached, Detour's path ends at the polygon it got closest with. A
    // path cut off by the size of polys is caught by the second test, as its last polygon is not
    // endRef.
    bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != endRef;
    if (partial) {
        // Recorded first, because the call below overwrites endPoint with the closest point on the
        // last polygon. The corners then end on the mesh and not at the unreachable target.
        if (r) [[unlikely]]
            r->calls.push_back(RecastRecorder::Make(Op::ClosestPointOnPoly, recordId, -1,
                                                    {endPoint[0], endPoint[1], endPoint[2]}, {polys[count - 1]}));
        query->closestPointOnPoly(polys[count - 1], endPoint, endPoint, nullptr);
    }
    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    query->findStraightPath(startPoint, endPoint, polys, count, corners, nullptr, nullptr, &cornerCount,
                                   kMaxCorners, 0);
    if (r) [[unlikely]] {
        auto call = RecastRecorder::Make(Op::StraightPath, recordId, -1,
                                         {startPoint[0], startPoint[1], startPoint[2], endPoint[0], endPoint[1], endPoint[2]});
        call.n[0] = kMaxCorners;
        call.resultCount = cornerCount;
        call.result.assign(corners, corners + cornerCount * 3);
        r->calls.push_back(std::move(call));
    }
    path.corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return cornerCount > 0;
}

// Returns true when something blocks the way and false when the target is reached.
bool RecastMesh::Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask) const {
    hit = NavMeshHit{};
    dtQueryFilter filter = Filter(areaMask);
    float start[3] = {source.x, source.y, source.z};
    float end[3] = {target.x, target.y, target.z};
    dtPolyRef startRef = 0;
    float startPoint[3];
    auto* r = Recorder();
    query->findNearestPoly(start, kExtents, &filter, &startRef, startPoint);
    if (r) [[unlikely]]
        RecordNearest(*r, start, kExtents, filter, startRef, startPoint);
    // A start with no polygon nearby counts as blocked on the spot.
    if (!startRef) {
        hit.position = source;
        hit.hit = true;
        return true;
    }
    float t = 0;
    float normal[3] = {0, 0, 0};
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    query->raycast(startRef, startPoint, end, &filter, &t, normal, polys, &count, kMaxPathPolys);
    if (r) [[unlikely]] {
        auto call = RecastRecorder::Make(Op::Raycast, recordId, -1,
                                         {startPoint[0], startPoint[1], startPoint[2], end[0], end[1], end[2]}, {startRef});
        call.flags = filter.getIncludeFlags();
        call.result = {t};
        r->calls.push_back(std::move(call));
    }
    Vector3 from(startPoint[0], startPoint[1], startPoint[2]);
    // Detour reports FLT_MAX when the ray reaches its end without meeting a wall. The position is
    // then the target as given, not snapped to the mesh.
    if (t >= 1.0f || t == FLT_MAX) {
        hit.position = target;
        hit.distance = Vector3::Distance(from, target);
        return false;
    }
    // t is a fraction of the way from the snapped start: 0.25 on a ray from x = 0 to x = 8 stops
    // at x = 2.
    hit.position = from + (target - from) * t;
    hit.normal = Vector3(normal[0], normal[1], normal[2]);
    hit.distance = Vector3::Distance(from, hit.position);
    hit.hit = true;
    return true;
}

// The tile cache's own limits: requests queued and tiles listed for a rebuild.
constexpr int kCacheRequests = 64;
constexpr int kCacheUpdates = 64;

// Returns the cache's reference, or 0 when the obstacle can't be added. Without deferral the mesh
// is carved on return; with it, the carving waits for a Settle.
unsigned int RecastMesh::AddObstacle(Vector3 center, Vector3 halfExtents, float yRadians) {
    float c[3] = {center.x, center.y, center.z};
    float h[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtObstacleRef ref = 0;
    if (deferred) MakeRoom();
    dtStatus status = cache->addBoxObstacle(c, h, yRadians, &ref);
    // A queued removal frees its slot only once rebuilt, as it would have been
    // without the deferral.
    if (dtStatusFailed(status) && pendingRequests > 0) {
        Settle();
        status = cache->addBoxObstacle(c, h, yRadians, &ref);
    }
    if (dtStatusFailed(status)) return 0;
    if (deferred)
        Touch(cache->getObstacleByRef(ref), true);
    else
        Settle();
    return ref;
}

void RecastMesh::RemoveObstacle(unsigned int ref) {
    if (!ref) return;
    // Comes before removeObstacle so that the request finds a free place in the queue.
    if (deferred) MakeRoom();
    const dtTileCacheObstacle* ob = cache->getObstacleByRef(ref);
    if (dtStatusFailed(cache->removeObstacle(ref))) return;
    if (deferred)
        Touch(ob, false);
    else
        Settle();
}

void RecastMesh::MakeRoom() {
    // Counts the worst case for the coming change. With DT_MAX_TOUCHED_TILES at 8, 56 listed tiles
    // still leave room, while 57 cause a rebuild first.
    if (pendingRequests + 1 > kCacheRequests ||
        static_cast<int>(pendingTiles.size()) + DT_MAX_TOUCHED_TILES > kCacheUpdates)
        Settle();
}

void RecastMesh::Touch(const dtTileCacheObstacle* ob, bool added) {
    // Counted before the null check, because a removal takes a place in the queue even when its
    // reference no longer names an obstacle.
    ++pendingRequests;
    if (!ob) return;
    dtCompressedTileRef touched[DT_MAX_TOUCHED_TILES];
    int count = 0;
    if (added) {
        // As the cache will find them when it takes the request.
        float bmin[3], bmax[3];
        cache->getObstacleBounds(ob, bmin, bmax);
        cache->queryTiles(bmin, bmax, touched, &count, DT_MAX_TOUCHED_TILES);
    } else {
        // The cache fills this list when it takes the add request. For an obstacle added in the
        // same batch it is still empty, but the add has already listed its tiles.
        count = ob->ntouched;
        std::copy(ob->touched, ob->touched + count, touched);
    }
    for (int i = 0; i < count; ++i)
        if (std::find(pendingTiles.begin(), pendingTiles.end(), touched[i]) == pendingTiles.end())
            pendingTiles.push_back(touched[i]);
}

// Applies the queued changes now. A cache update takes in the waiting requests and rebuilds one
// tile per call, so five touched tiles need five passes; the limit of 64 matches the cache's list
// of tiles. A mesh not yet in the active recording isn't added here, since Recorder() takes its
// tiles, already carved, at the next query.
void RecastMesh::Settle() {
    pendingRequests = 0;
    pendingTiles.clear();
    bool upToDate = false;
    for (int i = 0; i < 64 && !upToDate; ++i) cache->update(0, mesh, &upToDate);
    // The tiles changed: a replay takes them as they now are.
    if (nav_recording::Recording* r = nav_recording::active; r && r == recordedInto) [[unlikely]]
        RecordMesh(*r);
}

}  // namespace

// A function-local static is built on first use, so a caller that runs before main gets a complete
// table, and its address stays valid for callers that keep it.
const nav_backend::Table& RecastBackend() {
    static const nav_backend::Table table{nav_backend::kVersion, &BuildMesh};
    return table;
}

}  // namespace platform::detail
