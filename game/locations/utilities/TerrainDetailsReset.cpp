#include "game/locations/utilities/TerrainDetailsReset.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

std::int32_t TerrainDetailsReset::Convert() {
    platform::Terrain* source = terrain.Get();
    platform::GameObject* under = root.Get();
    if (!source || !under) {
        platform::Log::Error("[TerrainDetailsReset] " + GetGameObject().Name() + " needs a terrain and a root", this);
        return 0;
    }
    const platform::TerrainData& data = source->terrainData;
    const int resolution = data.detailResolution;
    std::int32_t made = 0;
    for (int layer = 0; layer < data.detailLayerCount(); ++layer) {
        platform::GameObject* original =
            layer < static_cast<int>(detailTemplates.size()) ? detailTemplates[layer].Get() : nullptr;
        if (!original) {
            platform::Log::Error("[TerrainDetailsReset] " + GetGameObject().Name() + " has no template for detail layer " +
                                     std::to_string(layer),
                                 this);
            continue;
        }
        platform::GameObject& holder = platform::GameObject::Create(original->Name() + " details");
        holder.GetTransform().SetParent(&under->GetTransform(), false);
        if (resolution <= 0) continue;
        const std::vector<int> densities = data.GetDetailLayer(0, 0, resolution, resolution, layer);
        for (int z = 0; z < resolution; ++z)
            for (int x = 0; x < resolution; ++x) {
                if (densities[static_cast<std::size_t>(z * resolution + x)] <= 0) continue;
                platform::GameObject& copy = platform::Instantiate(*original, &holder.GetTransform());
                copy.SetActive(true);
                copy.GetTransform().SetLocalPosition(platform::Vector3(data.size.x * static_cast<float>(x) / resolution, 0,
                                                                       data.size.z * static_cast<float>(z) / resolution));
                ++made;
            }
    }
    platform::Log::Info("[TerrainDetailsReset] " + GetGameObject().Name() + " made " + std::to_string(made) +
                            " detail objects",
                        this);
    return made;
}

} // namespace game
