#pragma once
// A Vector3 tween whose value at progress t is shape(start, t): punches, shakes
// and jumps. The shape sees the linear progress; eases do not apply.

#include <functional>

#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace platform {

class ShapedTween final : public Tween {
public:
    using Shape = std::function<Vector3(Vector3 start, float t)>;
    ShapedTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Shape shape, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), shape_(std::move(shape)) {}

protected:
    void Startup() override { start_ = getter_(); }
    void Apply(float t, int) override { setter_(shape_(start_, t)); }

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Shape shape_;
    Vector3 start_;
};

}  // namespace platform
