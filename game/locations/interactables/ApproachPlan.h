#pragma once
// Where the character walks to use an object, and whether it can: a spot's
// stand point (the shortest complete path) when the object has spots, else a
// point on the line from the focus towards the character.

#include <optional>

#include "platform/engine/math/Vector3.h"

namespace game {

class IInteractable;
struct InteractionSpot;

// A character this near a spot's stand point (or nearer) stands on it.
inline constexpr float kOnSpotDistance = 0.2f;
// A walk to a spot ends this near its stand point: well inside the spot, and
// wide enough that an agent at walking speed settles instead of circling it.
inline constexpr float kSpotStoppingDistance = 0.15f;

struct ApproachPlan {
    platform::Vector3 point;
    float stoppingDistance = 0.05f;
    // The spot's look point when the use starts at a spot, else the focus.
    platform::Vector3 lookAt;
    // The navigation mesh reaches the place.
    bool reachable = false;
};

ApproachPlan PlanApproach(IInteractable& target, platform::Vector3 character);

// The spot whose stand point the character stands on, or none.
const InteractionSpot* SpotUnder(const IInteractable& target, platform::Vector3 character);

// Where the character looks while it uses the object: the look point of the
// spot it stands on when that spot has one, else the object's focus.
platform::Vector3 LookPointFor(const IInteractable& target, platform::Vector3 character);

} // namespace game
