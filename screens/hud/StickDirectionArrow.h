#pragma once
// Turns an arrow towards where the stick's handle is pushed and hides it while
// the handle is centred.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class RectTransform;
}

namespace game::hud {

class StickDirectionArrow : public platform::Behaviour {
    HF_TYPE_BODY(StickDirectionArrow)
public:
    platform::WeakRef<platform::RectTransform> watched;
    platform::WeakRef<platform::RectTransform> arrow;
    // Euler angles, degrees, applied after the turn.
    platform::Vector3 angleOffset;

    void Awake() override;
    void Update() override;
    bool Visible() const { return visible_; }

private:
    bool visible_ = true;
    platform::Quaternion offset_;
};
HF_TYPE(StickDirectionArrow, "Survival.UI.Hud.StickDirectionArrow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(StickDirectionArrow, watched, arrow, angleOffset)

}  // namespace game::hud
