#pragma once
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// Turns its object about a local axis at a steady speed (degrees per second).
class RotateObj : public platform::Behaviour {
    HF_TYPE_BODY(RotateObj)
public:
    platform::Vector3 axis{0, 1, 0};
    float speed = 0;

protected:
    void Update() override;
};
HF_TYPE(RotateObj, "Survival.Locations.RotateObj", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RotateObj, axis, speed)

} // namespace game
