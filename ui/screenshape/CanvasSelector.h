#pragma once
// Shows one of two objects by the display's shape, each time it is enabled:
// the 4:3 object on a landscape 4:3 display (ratio (3, 4)), the default one on
// every other (a portrait 4:3 display, (4, 3), gets the default). It measures
// only when enabled; a resize while it stays enabled changes nothing.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::screenshape {

class CanvasSelector : public platform::Behaviour {
    HF_TYPE_BODY(CanvasSelector)
public:
    platform::WeakRef<platform::GameObject> defaultCanvas;
    platform::WeakRef<platform::GameObject> canvas4x3;

    // The last measurement, kept for inspection only.
    int LastHeight() const { return height_; }
    int LastWidth() const { return width_; }
    platform::Vector2 LastRatio() const { return ratio_; }

    void OnEnable() override;

private:
    int height_ = 0;
    int width_ = 0;
    platform::Vector2 ratio_;
};
HF_TYPE(CanvasSelector, "Survival.UI.CanvasSelector", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CanvasSelector, defaultCanvas, canvas4x3)

}  // namespace game::screenshape
