#pragma once
// Where the character walks to use an object, and whether it can: a spot's
// stand point (the shortest complete path) when the object has spots, else a
// point on the line from the focus towards the character.

#include <optional>

#include "platform/engine/math/Vector3.h"

namespace game {

class IInteractable;

struct ApproachPlan {
    platform::Vector3 point;
    float stoppingDistance = 0.05f;
    // The spot's look point when the use starts at a spot, else the focus.
    platform::Vector3 lookAt;
    // The navigation mesh reaches the place.
    bool reachable = false;
};

ApproachPlan PlanApproach(IInteractable& target, platform::Vector3 character);

} // namespace game
