#include "game/actors/bots/MaterialAlphaDriver.h"

#include "platform/engine/Material.h"

namespace game {

void MaterialAlphaDriver::Update() {
    for (const auto& entry : renderers) {
        platform::Renderer* renderer = entry.Get();
        if (!renderer) continue;
        // The renderer's own copy: other models sharing the material keep theirs.
        if (const std::shared_ptr<platform::Material> material = renderer->material()) {
            platform::Color colour = material->color();
            colour.a = alpha;
            material->SetColor(colour);
        }
    }
}

} // namespace game
