#pragma once
// Adds an overlay material to a set of renderers and takes it off again. The
// overlay is one copy of the source material, made on first use and shared by
// all of the swapper's renderers.

#include <memory>
#include <vector>

#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class Material;
class Renderer;
}  // namespace platform

namespace game::visuals {

class MaterialSwapper {
public:
    explicit MaterialSwapper(std::shared_ptr<platform::Material> material) : sourceMaterial_(std::move(material)) {}

    void SetRenderers(std::vector<platform::Renderer*> renderers);
    // The object's own renderers, then every renderer on the active objects of
    // its hierarchy (the object's own again among them, which is harmless).
    static std::vector<platform::Renderer*> CollectRenderers(const platform::GameObject& object);

    // Appends the overlay to each renderer that lacks it.
    void Apply();
    // Takes the overlay off each renderer that has it.
    void Remove();

    const std::shared_ptr<platform::Material>& OverlayMaterial() const { return overlayMaterial_; }
    void SetOverlayMaterial(std::shared_ptr<platform::Material> material) { overlayMaterial_ = std::move(material); }

private:
    std::shared_ptr<platform::Material> sourceMaterial_;
    std::vector<platform::WeakRef<platform::Renderer>> renderers_;
    std::shared_ptr<platform::Material> overlayMaterial_;
};

}  // namespace game::visuals
