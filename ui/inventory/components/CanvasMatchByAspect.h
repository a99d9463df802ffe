#pragma once
// Matches the canvas scaler to the height on screens wider than its reference
// resolution, to the width otherwise, once when created.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game::inventory {

class CanvasMatchByAspect : public platform::Behaviour {
    HF_TYPE_BODY(CanvasMatchByAspect)
public:
    float ReferenceAspect() const { return referenceAspect_; }
    float ScreenAspect() const { return screenAspect_; }

    void Awake() override;

private:
    float referenceAspect_ = 0;
    float screenAspect_ = 0;
};
HF_TYPE(CanvasMatchByAspect, "Survival.Inventory.UI.CanvasMatchByAspect", HF_BASES(platform::Behaviour),
        .module = "Game")

}  // namespace game::inventory
