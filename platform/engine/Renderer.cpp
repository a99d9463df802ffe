/*
 * Manages a renderer's material list, which starts out shared and becomes private on demand, and
 * registers the render component types. MakeInstances swaps the entries of sharedMaterials in
 * place, so once material() or materials() has run, sharedMaterial() returns the copy too. The
 * instanced_ flag keeps later calls from copying again.
 */
#include "platform/engine/Renderer.h"

#include "platform/assets/Sprite.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Light.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Terrain.h"
#include "platform/engine/Transform.h"

namespace platform {

// Null when the list is empty; the first slot may also hold null itself.
std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(value));
    else
        sharedMaterials.front() = std::move(value);
    // The new material is not a copy, so the next material() call has to copy again; that pass
    // covers every slot, not just the first.
    instanced_ = false;
}

void Renderer::MakeInstances() {
    if (instanced_) return;
    for (auto& m : sharedMaterials) {
        // Null slots stay in place, so the indexes of the others do not shift.
        if (!m) continue;
        auto copy = std::make_shared<Material>(*m);
        copy->SetName(m->Name() + " (Instance)");
        m = std::move(copy);
    }
    instanced_ = true;
}

std::shared_ptr<Material> Renderer::material() {
    MakeInstances();
    return sharedMaterial();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    MakeInstances();
    return sharedMaterials;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> value) {
    sharedMaterials = std::move(value);
    // The given materials count as this renderer's own and are handed out later without copying.
    instanced_ = true;
}

// Also binds the scene's look: Light, RenderSettings, QualitySettings and Terrain.
void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<MeshRenderer>();
    ComponentRegistry::Register<SkinnedMeshRenderer>();
    ComponentRegistry::Register<SpriteRenderer>();
    ComponentRegistry::Register<TrailRenderer>();
    ComponentRegistry::Register<LineRenderer>();
    ComponentRegistry::Register<MeshFilter>();
    ComponentRegistry::Register<Light>();
    ComponentRegistry::Register<RenderSettings>();
    ComponentRegistry::Register<QualitySettings>();
    ComponentRegistry::Register<Terrain>();
}

}  // namespace platform
