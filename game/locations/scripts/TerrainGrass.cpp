#include "game/locations/scripts/TerrainGrass.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Terrain.h"

namespace game {

void TerrainGrass::Start() {
    platform::Terrain* terrain = GetComponent<platform::Terrain>();
    // A terrain without detail layers has no grass to clear (writing layer 0
    // would be out of range).
    if (!terrain || terrain->terrainData.detailLayerCount() == 0) return;
    const int resolution = terrain->terrainData.detailResolution;
    terrain->terrainData.SetDetailLayer(0, 0, resolution, resolution, 0,
                                        std::vector<int>(static_cast<std::size_t>(resolution) * resolution, 0));
}

} // namespace game
