#pragma once
// A production station's world-space marker: after the frame's updates its
// root follows the station at an offset and turns to the home camera. Its
// canvas draws with the scene's main camera, at home the one the camera
// controller drives.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Camera;
class Canvas;
class Slider;
class Transform;
} // namespace platform

namespace game {

class ProductionStateMarker : public platform::Behaviour {
    HF_TYPE_BODY(ProductionStateMarker)
public:
    // Scene settings.
    std::string stationName;
    platform::WeakRef<platform::Slider> progressSlider;
    platform::WeakRef<platform::Transform> followTarget;
    platform::Vector3 offset;
    platform::WeakRef<platform::Transform> root;
    // Taken at start.
    platform::WeakRef<platform::Camera> camera;
    platform::WeakRef<platform::Canvas> canvas;

    void Start() override;
    void LateUpdate() override;
};
HF_TYPE(ProductionStateMarker, "Survival.UI.ProductionStateMarker", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ProductionStateMarker, stationName, progressSlider, followTarget, offset, root)

} // namespace game
