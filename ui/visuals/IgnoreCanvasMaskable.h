#pragma once
// Keeps the graphic on its object clipped by the nearest rectangular mask above
// it, also when a nested canvas lies between them: the graphic registers as one
// of the mask's clippables while it is active, and follows its parent changes.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Graphic;
class RectMask2D;
}  // namespace platform

namespace game::visuals {

class IgnoreCanvasMaskable : public platform::Behaviour {
    HF_TYPE_BODY(IgnoreCanvasMaskable)
public:
    platform::RectMask2D* ClipMask() const { return clipMask_.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;

private:
    void Register();
    void Unregister();

    platform::WeakRef<platform::Graphic> maskableGraphic_;
    platform::WeakRef<platform::RectMask2D> clipMask_;
};
HF_TYPE(IgnoreCanvasMaskable, "Tessary.UI.IgnoreCanvasMaskable", HF_BASES(platform::Behaviour), .module = "Game")

}  // namespace game::visuals
