#pragma once
// Keeps a nested canvas drawn above the canvas it sits in: its sorting order
// is the parent canvas's plus an offset, set when it wakes, when enabled and
// whenever it is re-parented.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace game::hud {

class NestedCanvasOrder : public platform::Behaviour {
    HF_TYPE_BODY(NestedCanvasOrder)
public:
    std::int32_t orderOffset = 0;

    void Awake() override;
    void OnEnable() override;
    void OnTransformParentChanged() override;
    void Apply();

private:
    platform::WeakRef<platform::RectTransform> rect_;
    platform::WeakRef<platform::Canvas> canvas_;
};
HF_TYPE(NestedCanvasOrder, "Survival.UI.NestedCanvasOrder", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(NestedCanvasOrder, orderOffset)

}  // namespace game::hud
