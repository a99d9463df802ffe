#pragma once
// Enlarges its rectangle once, when a scene event calls Apply: the size is
// multiplied per axis by the factor. Later calls change nothing.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"

namespace game::screenshape {

class OneTimeScaler : public platform::Behaviour {
    HF_TYPE_BODY(OneTimeScaler)
public:
    platform::Vector2 factor{2.25f, 1.5f};

    void Apply();
    bool Applied() const { return applied_; }

private:
    bool applied_ = false;
};
HF_TYPE(OneTimeScaler, "Survival.UI.OneTimeScaler", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(OneTimeScaler, factor)

}  // namespace game::screenshape
