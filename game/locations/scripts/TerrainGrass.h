#pragma once
// Grass painted on a terrain for layout only: on its first frame the terrain on
// this object gets detail layer 0 cleared over its whole resolution.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class TerrainGrass : public platform::Behaviour {
    HF_TYPE_BODY(TerrainGrass)
protected:
    void Start() override;
};
HF_TYPE(TerrainGrass, "Survival.Locations.TerrainGrass", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
