#pragma once
// A developer's key for the terrain's paint: when Space goes down, every cell
// of the terrain's texture weights moves its weight from layer 1 to layer 2
// (layer 2 takes the larger of the two, layer 1 becomes 0); when Space goes
// up, the same from layer 2 to layer 1. The whole map is read, changed and
// written back at once. The terrain is the one named, else the active one.
// A terrain of fewer than three layers has no layer 2: the key does nothing,
// and says so once.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Terrain;
struct TerrainData;
}  // namespace platform

namespace game {

class TerrainLayerSwapKey : public platform::Behaviour {
    HF_TYPE_BODY(TerrainLayerSwapKey)
public:
    platform::WeakRef<platform::Terrain> terrain;

    // Moves every cell's weight from layer `from` to layer `to`; false (and
    // nothing changes) when the map has fewer than three layers.
    static bool MoveWeights(platform::TerrainData& data, int from, int to);

protected:
    void Update() override;

private:
    void Swap(int from, int to);
    bool warned_ = false;
};
HF_TYPE(TerrainLayerSwapKey, "Developer.TerrainLayerSwapKey", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TerrainLayerSwapKey, terrain)

} // namespace game
