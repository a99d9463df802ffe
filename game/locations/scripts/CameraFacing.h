#pragma once
// A billboard: every frame the object turns to face along the camera's view
// (its back to the camera, or its front with `reverseFace`), its up the
// camera's rotation applied to the chosen axis. Without a camera set it takes
// the main camera when it wakes.
#include <cstdint>

#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

enum class CameraFacingAxis : std::int32_t { up = 0, down = 1, left = 2, right = 3, forward = 4, back = 5 };
HF_ENUM(CameraFacingAxis, up, down, left, right, forward, back)

class CameraFacing : public platform::Behaviour {
    HF_TYPE_BODY(CameraFacing)
public:
    platform::WeakRef<platform::Camera> referenceCamera;
    bool reverseFace = false;
    CameraFacingAxis axis = CameraFacingAxis::up;

    static platform::Vector3 AxisVector(CameraFacingAxis axis);

protected:
    void Awake() override;
    void Update() override;
};
HF_TYPE(CameraFacing, "Survival.Locations.CameraFacing", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CameraFacing, referenceCamera, reverseFace, axis)
HF_RECORD_ENUMS_AS_NAMES(CameraFacing, axis)

} // namespace game
