#pragma once
// Tilts a world marker toward the camera: when it wakes it notes where the
// main camera stands, and after every frame's updates it turns its object to
// look there and keeps only the negated pitch of that turn, so the marker
// leans back toward the camera without turning round. Without a main camera
// at wake it leaves its object as placed.

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class CameraPitchBillboard : public platform::Behaviour {
    HF_TYPE_BODY(CameraPitchBillboard)
public:
    platform::Vector3 CameraPosition() const { return cameraPosition_; }

    void Awake() override;
    void LateUpdate() override;

private:
    bool haveCamera_ = false;
    platform::Vector3 cameraPosition_;
};
HF_TYPE(CameraPitchBillboard, "Survival.UI.CameraPitchBillboard", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
