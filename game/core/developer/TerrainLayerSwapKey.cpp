/*
 * Turns Space presses and releases into edits of the terrain's paint weights. Update picks the
 * direction, Swap finds the terrain, and MoveWeights rewrites the whole map.
 */
#include "game/core/developer/TerrainLayerSwapKey.h"

#include <algorithm>
#include <string>

#include "platform/engine/Terrain.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"

namespace game {

bool TerrainLayerSwapKey::MoveWeights(platform::TerrainData& data, int from, int to) {
    const int layers = data.alphamapLayers;
    if (layers < 3) return false;
    const int size = data.alphamapResolution;
    std::vector<float> weights = data.GetAlphamaps(0, 0, size, size);
    // The weights are one flat array with `layers` values per cell. The bound stops before an
    // incomplete last cell.
    for (std::size_t cell = 0; cell + static_cast<std::size_t>(layers) <= weights.size(); cell += layers) {
        float& source = weights[cell + from];
        float& target = weights[cell + to];
        // Taking the larger value does not add the two up: 0.2 and 0.6 become 0.6 in the target
        // and 0 in the source.
        target = std::max(source, target);
        source = 0.0f;
    }
    data.SetAlphamaps(0, 0, size, size, weights);
    return true;
}

void TerrainLayerSwapKey::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Space)) Swap(1, 2);
    if (platform::Input::GetKeyUp(platform::KeyCode::Space)) Swap(2, 1);
}

void TerrainLayerSwapKey::Swap(int from, int to) {
    platform::Terrain* target = terrain.Get();
    if (!target) target = platform::Terrain::activeTerrain();
    if (!target) return;
    // A successful move returns here, as does each failure after the first, so holding no third
    // layer logs only once.
    if (MoveWeights(target->terrainData, from, to) || warned_) return;
    warned_ = true;
    platform::Log::Info("[TerrainLayerSwapKey] The terrain has " + std::to_string(target->terrainData.alphamapLayers) +
                            " texture layers, fewer than the three the key swaps: the key does nothing",
                        this);
}

} // namespace game
