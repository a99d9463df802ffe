#pragma once
// One known enemy as the screen-marker layer follows it: its transform, the
// instance id of its object (the key of the tracking tables) and its type id.
// A transform that is gone keeps its last position.

#include <cstdint>

#include "platform/engine/Transform.h"
#include "platform/runtime/WeakRef.h"
#include "ui/markers/IPositionData.h"

namespace game {

class TransformPositionData final : public markers::IPositionData {
public:
    TransformPositionData(platform::Transform& transform, std::int32_t instanceId, std::int32_t typeId)
        : transform_(&transform), last_(transform.Position()), InstanceId(instanceId), TypeId(typeId) {}

    platform::Vector3 Position() const override {
        if (platform::Transform* transform = transform_.Get()) last_ = transform->Position();
        return last_;
    }
    bool Alive() const { return transform_.Get() != nullptr; }

private:
    platform::WeakRef<platform::Transform> transform_;
    mutable platform::Vector3 last_;

public:
    const std::int32_t InstanceId;
    const std::int32_t TypeId;
};

} // namespace game
