#pragma once
// Operations on 3-D vectors, axis-aligned boxes and hit records: random points,
// box measures, rotation about a pivot, nearest-point searches and a tolerance
// test. Stateless; main thread (the random ones draw from platform::Random).
//
// Nearest searches keep the first of equally near elements and compare squared
// distances, except the position-function form, which compares distances.

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <ranges>
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"

namespace framework::VectorUtils {

inline constexpr const char* kNoNearestMessage = "num < 0 num < 0 num < 0";

// Each component uniform in [min, max], drawn x, then y, then z.
platform::Vector3 RandomVector(platform::Vector3 min, platform::Vector3 max);
float Volume(const platform::Bounds& bounds);
// The largest ratio between two different sizes of the box.
float MaxAspect(const platform::Bounds& bounds);
// A point of the inner box of half the size, centred like the box.
platform::Vector3 RandomPointInside(const platform::Bounds& bounds);
platform::Vector3 RotateAroundPivot(platform::Vector3 point, platform::Vector3 pivot, platform::Quaternion angle);
// (method(x), method(y), method(z)), called in that order.
platform::Vector3 Apply(platform::Vector3 point, const std::function<float(float)>& method);
// The rotation whose Euler angles are atan of each component, in degrees.
platform::Quaternion EulerFromTangents(platform::Vector3 point);
// (atan2(f.y, s.y), atan2(f.z, s.z), atan2(f.x, s.x)) in radians: note the order.
platform::Vector3 Atan2PerAxis(platform::Vector3 f, platform::Vector3 s);
// True when the squared distance is below epsilon itself (not its square).
bool ApproximatelyEqual(platform::Vector3 a, platform::Vector3 b, float epsilon);

// The nearest of dots; none (an empty array) logs the error "num < 0 num < 0
// num < 0" and gives the zero vector.
platform::Vector3 GetNearest(platform::Vector3 destination, std::span<const platform::Vector3> dots);
// The nearest of dots; the zero vector for an empty array, without a log.
platform::Vector3 GetClosest(std::span<const platform::Vector3> dots, platform::Vector3 target);
// The hit whose point is nearest; an all-zero hit for an empty array.
platform::RaycastHit GetClosest(std::span<const platform::RaycastHit> hits, platform::Vector3 target);

// The component whose object's world position is nearest; null when none.
template <std::ranges::input_range R>
    requires std::is_pointer_v<std::ranges::range_value_t<R>>
std::ranges::range_value_t<R> GetNearest(const R& source, platform::Vector3 destination) {
    std::ranges::range_value_t<R> best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& component : source) {
        const float d = (component->GetTransform().Position() - destination).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = component;
        }
    }
    return best;
}
template <std::ranges::input_range R>
    requires std::is_pointer_v<std::ranges::range_value_t<R>>
std::ranges::range_value_t<R> GetNearest(platform::Vector3 destination, const R& source) {
    return GetNearest(source, destination);
}

// The element whose comparer position is nearest (plain distances); T{} when none.
template <class T, class F>
    requires std::is_invocable_r_v<platform::Vector3, const F&, const T&>
T GetNearest(platform::Vector3 destination, const F& comparer, std::span<const T> source) {
    T best{};
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const T& element : source) {
        const float d = platform::Vector3::Distance(comparer(element), destination);
        if (d < bestDistance) {
            bestDistance = d;
            best = element;
        }
    }
    return best;
}

}  // namespace framework::VectorUtils
