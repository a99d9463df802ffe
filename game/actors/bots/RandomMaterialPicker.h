#pragma once
// Gives a character model one of several looks each time it is enabled: a
// material drawn at random goes to every skinned renderer under the root, or,
// without a root, to the single renderer set.

#include <memory>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class RandomMaterialPicker : public platform::Behaviour {
    HF_TYPE_BODY(RandomMaterialPicker)
public:
    platform::WeakRef<platform::Transform> root;
    platform::WeakRef<platform::Renderer> singleRenderer;
    std::vector<std::shared_ptr<platform::Material>> materials;

    // The material given at the last enable, or null.
    const platform::Material* Picked() const { return picked_.get(); }

protected:
    void OnEnable() override;

private:
    std::shared_ptr<platform::Material> picked_;
};
HF_TYPE(RandomMaterialPicker, "Survival.Characters.RandomMaterialPicker", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RandomMaterialPicker, root, singleRenderer, materials)

} // namespace game
