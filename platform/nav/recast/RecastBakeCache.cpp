/*
 * Holds recent bakes in one function-static vector that doubles as a recency list, with the entry
 * used longest ago at the front. KeyOf serialises settings and geometry into a byte string, Find
 * compares whole strings and moves a match to the back, and Keep replaces an equal key or drops
 * the front before it appends. The mesh bake calls them in that order, with Keep reached after
 * Find returned null.
 */
#include "platform/nav/recast/RecastBakeCache.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform::detail::RecastBakeCache {

namespace {

struct Kept {
    std::string key;
    std::vector<BakedTile> tiles;
};

// Newest last. Bakes run on the main thread only.
std::vector<Kept>& Bakes() {
    static std::vector<Kept> bakes;
    return bakes;
}

template <class T>
void Append(std::string& out, const T& value) {
    // Raw bytes, so 0.0f and -0.0f make different keys; such a miss costs a full bake but gives no
    // wrong mesh.
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

void Append(std::string& out, Vector3 v) {
    Append(out, v.x);
    Append(out, v.y);
    Append(out, v.z);
}

}  // namespace

std::string KeyOf(const NavBuildInput& input, const NavigationSettings& s) {
    std::string key;
    key.reserve(64 + input.vertices.size() * 12 + (input.triangles.size() + input.areas.size()) * 4 +
                input.solids.size() * 44);
    for (float f : {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope, s.cellSize, s.cellHeight}) Append(key, f);
    Append(key, s.tileSize);
    // The counts keep one list's end from reading as the next one's start.
    Append(key, input.vertices.size());
    for (const Vector3& v : input.vertices) Append(key, v);
    Append(key, input.triangles.size());
    for (int i : input.triangles) Append(key, i);
    Append(key, input.areas.size());
    for (int a : input.areas) Append(key, a);
    Append(key, input.solids.size());
    for (const SolidBox& b : input.solids) {
        Append(key, b.center);
        Append(key, b.halfExtents);
        for (float f : {b.rotation.x, b.rotation.y, b.rotation.z, b.rotation.w}) Append(key, f);
        Append(key, b.area);
    }
    return key;
}

// The pointer holds until the next Find or Keep, since both move entries within the vector.
const std::vector<BakedTile>* Find(const std::string& key) {
    std::vector<Kept>& bakes = Bakes();
    auto it = std::find_if(bakes.begin(), bakes.end(), [&](const Kept& k) { return k.key == key; });
    if (it == bakes.end()) return nullptr;
    // The bake used last goes last, so the one not used longest goes first.
    std::rotate(it, it + 1, bakes.end());
    return &bakes.back().tiles;
}

void Keep(std::string key, std::vector<BakedTile> tiles) {
    std::vector<Kept>& bakes = Bakes();
    // Dropping an equal key first keeps a replacement from pushing out an unrelated bake.
    std::erase_if(bakes, [&](const Kept& k) { return k.key == key; });
    if (bakes.size() >= kBakesKept) bakes.erase(bakes.begin());
    bakes.push_back({std::move(key), std::move(tiles)});
}

}  // namespace platform::detail::RecastBakeCache
