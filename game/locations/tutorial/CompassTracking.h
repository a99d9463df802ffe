#pragma once
// The tutorial bunker's 3D arrow: after each frame's updates it sits at its
// anchor plus an offset and turns about the vertical axis toward its target.
// It shows only while both anchor and target exist. With arrival detection on,
// coming closer to the target than the radius switches detection off and
// raises Arrived once.

#include <optional>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Transform;
}

namespace game {

class CompassTracking : public platform::Behaviour {
    HF_TYPE_BODY(CompassTracking)
public:
    // Scene settings: the arrow's offset from its anchor and the object shown
    // while it points (its own object when none).
    platform::Vector3 offset{0.0f, 2.0f, 0.0f};
    platform::WeakRef<platform::GameObject> arrow;

    platform::Event<> Arrived{platform::EventErrorPolicy::LogAndContinue};

    void SetAnchor(platform::Transform* anchor);
    void SetTarget(platform::Vector3 point);
    void SetTarget(platform::Transform& target);
    void ClearTarget();
    void SetArrivalDetection(bool on, float radius);
    void SetShown(bool shown);

    bool HasTarget() const;
    std::optional<platform::Vector3> TargetPosition() const;
    bool DetectsArrival() const { return detect_; }
    float ArrivalRadius() const { return radius_; }
    bool Shown() const;

    void LateUpdate() override;

private:
    platform::WeakRef<platform::Transform> anchor_;
    platform::WeakRef<platform::Transform> targetTransform_;
    std::optional<platform::Vector3> targetPoint_;
    bool detect_ = false;
    float radius_ = 0.0f;
    bool wanted_ = true;
};
HF_TYPE(CompassTracking, "Survival.Tutorial.CompassTracking", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CompassTracking, offset, arrow)

} // namespace game
