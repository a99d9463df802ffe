#pragma once
// The tile-cache layers of the last few bakes, kept by their exact input.
//
// Rasterising a scene's colliders into layers is most of a bake, and a scene
// loaded again with the same colliders (a trip home and back) bakes the same
// layers: a bake whose input and settings match one kept here byte for byte
// hands the kept layers to a new tile cache instead, in the order the first
// bake added them, so the mesh it builds is the same. The layers are taken
// before any obstacle carves them; obstacles are applied by the tile cache.

#include <string>
#include <vector>

#include "platform/nav/NavigationSettings.h"
#include "platform/nav/detail/NavBuildInput.h"

namespace platform::detail {

// One tile of a bake: the layers handed to the tile cache, and whether the
// bake went on to build the tile's mesh (a tile whose heightfield would not
// build is skipped).
struct BakedTile {
    int tx = 0;
    int ty = 0;
    bool built = false;
    std::vector<std::vector<unsigned char>> layers;
};

namespace RecastBakeCache {
// Every byte the layers depend on.
std::string KeyOf(const NavBuildInput& input, const NavigationSettings& settings);
// The tiles kept for key, or null.
const std::vector<BakedTile>* Find(const std::string& key);
// Keeps a finished bake's tiles; the oldest bake kept goes when the cache is full.
void Keep(std::string key, std::vector<BakedTile> tiles);
// How many bakes are kept at most.
inline constexpr std::size_t kBakesKept = 4;
}  // namespace RecastBakeCache

}  // namespace platform::detail
