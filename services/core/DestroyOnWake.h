#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace services {

// Removes its own object as soon as the object wakes (placeholders that exist
// only in the editor's scene).
class DestroyOnWake : public platform::Behaviour {
    HF_TYPE_BODY(DestroyOnWake)
public:
    void Awake() override { platform::Destroy(GetGameObject()); }
};

HF_TYPE(DestroyOnWake, "Services.Core.DestroyOnWake", HF_BASES(platform::Behaviour), .module = "Services")

} // namespace services
