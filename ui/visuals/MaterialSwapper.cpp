/*
 * Holds its renderers weakly, and for each one still alive copies the material list, changes the
 * copy and sets it back. Apply and Remove recognise the overlay by pointer, so both depend on
 * overlayMaterial_ staying the same between them.
 */
#include "ui/visuals/MaterialSwapper.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"

namespace game::visuals {

void MaterialSwapper::SetRenderers(std::vector<platform::Renderer*> renderers) {
    renderers_.clear();
    for (platform::Renderer* renderer : renderers) renderers_.emplace_back(renderer);
}

std::vector<platform::Renderer*> MaterialSwapper::CollectRenderers(const platform::GameObject& object) {
    std::vector<platform::Renderer*> found = object.GetComponents<platform::Renderer>();
    for (platform::Renderer* renderer : object.GetComponentsInChildren<platform::Renderer>(false)) found.push_back(renderer);
    return found;
}

void MaterialSwapper::Apply() {
    for (const auto& slot : renderers_) {
        platform::Renderer* renderer = slot.Get();
        if (!renderer) continue;
        // Copied at the first live renderer and then kept; an overlay set beforehand is used in
        // place of a copy.
        if (!overlayMaterial_ && sourceMaterial_) overlayMaterial_ = std::make_shared<platform::Material>(*sourceMaterial_);
        std::vector<std::shared_ptr<platform::Material>> materials = renderer->sharedMaterials;
        // Makes a repeated Apply, or a renderer listed twice, add nothing more: [A] becomes [A,
        // overlay] and stays so.
        if (std::find(materials.begin(), materials.end(), overlayMaterial_) != materials.end()) continue;
        materials.push_back(overlayMaterial_);
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void MaterialSwapper::Remove() {
    for (const auto& slot : renderers_) {
        platform::Renderer* renderer = slot.Get();
        if (!renderer || !overlayMaterial_) continue;
        std::vector<std::shared_ptr<platform::Material>> materials = renderer->sharedMaterials;
        // A list without the overlay is not set again.
        if (std::find(materials.begin(), materials.end(), overlayMaterial_) == materials.end()) continue;
        std::erase(materials, overlayMaterial_);
        renderer->SetSharedMaterials(std::move(materials));
    }
}

}  // namespace game::visuals
