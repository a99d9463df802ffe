#pragma once
// Fades a model in or out: every frame its alpha (animated by the model's
// clips) goes into the colour alpha of each listed renderer's material; red,
// green and blue stay as they are.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Renderer.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MaterialAlphaDriver : public platform::Behaviour {
    HF_TYPE_BODY(MaterialAlphaDriver)
public:
    std::vector<platform::WeakRef<platform::Renderer>> renderers;
    float alpha = 1.0f;

protected:
    void Update() override;
};
HF_TYPE(MaterialAlphaDriver, "Survival.Characters.MaterialAlphaDriver", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(MaterialAlphaDriver, renderers, alpha)

} // namespace game
