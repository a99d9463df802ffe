#pragma once
// The explosive the trapped-car controller puts into a car: a later layer's
// booby-trapped container, reached through this interface. Armed, it knows
// the wreck that takes the car model's place when it blows.

namespace platform {
class GameObject;
class Prefab;
} // namespace platform

namespace game {

class ICarCharge {
public:
    virtual ~ICarCharge() = default;
    virtual void Arm(platform::Prefab* wreck, platform::GameObject* model) = 0;
    virtual bool Exploded() const = 0;
    // Puts the wreck in place at once, unusable (a restored blown car).
    virtual void SetDestroyed() = 0;
};

} // namespace game
