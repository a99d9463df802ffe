#pragma once
// A layout tool run by hand over a loaded scene: Convert turns the terrain's
// detail layers (grass and the like) into objects. For each layer it makes an
// empty object under `root`, and under it one copy of the layer's template
// for every detail cell whose density is above 0, at the cell's place on the
// terrain (width·x / resolution, 0, length·z / resolution). A layer without a
// template is skipped with an error naming it.

#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Terrain.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace game {

class TerrainDetailsReset : public platform::Behaviour {
    HF_TYPE_BODY(TerrainDetailsReset)
public:
    // Scene settings.
    platform::WeakRef<platform::Terrain> terrain;
    platform::WeakRef<platform::GameObject> root;
    std::vector<platform::WeakRef<platform::GameObject>> detailTemplates;

    // Returns how many objects were made.
    std::int32_t Convert();
};
HF_TYPE(TerrainDetailsReset, "Survival.Locations.TerrainDetailsReset", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(TerrainDetailsReset, terrain, root, detailTemplates)

} // namespace game
