/*
 * Plans where a character goes to use an object and tells where it looks during the use. An object
 * with spots is approached only at those spots, by the shortest complete walk; otherwise the plan
 * steps back from a focus that is too near or walks in until within range. Reachability is set
 * only when a complete path exists, so callers must check it before using the point.
 */
#include "game/locations/interactables/ApproachPlan.h"

#include <algorithm>
#include <limits>

#include "game/locations/interactables/IInteractable.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"

namespace game {
namespace {

using platform::NavMesh;
using platform::Vector3;

// Sums the straight legs between path corners. A partial path counts as none, because its length
// would make an unreachable spot look close.
std::optional<float> CompletePathLength(Vector3 from, Vector3 to) {
    platform::NavMeshPath path;
    if (!NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path) ||
        path.status != platform::NavMeshPathStatus::PathComplete)
        return std::nullopt;
    float length = 0;
    const auto& corners = path.corners;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

} // namespace

ApproachPlan PlanApproach(IInteractable& target, Vector3 character) {
    ApproachPlan plan;
    const Vector3 focus = target.FocusTransform().Position();
    plan.lookAt = focus;
    const auto& spots = target.InteractionSpots();
    if (!spots.empty()) {
        float best = std::numeric_limits<float>::infinity();
        for (const auto& spot : spots) {
            platform::Transform* stand = spot.standPoint.Get();
            platform::NavMeshHit hit;
            // A stand point more than 0.2 from the navigation mesh is passed over. The path is
            // measured to the mesh position, but the plan keeps the stand point itself.
            if (!stand || !NavMesh::SamplePosition(stand->Position(), hit, 0.2f, NavMesh::AllAreas)) continue;
            const std::optional<float> length = CompletePathLength(character, hit.position);
            // On equal lengths the earlier spot in the list stays chosen.
            if (!length || *length >= best) continue;
            best = *length;
            plan.point = stand->Position();
            plan.reachable = true;
            platform::Transform* look = spot.lookPoint.Get();
            plan.lookAt = look ? look->Position() : focus;
        }
        // Also reached when no spot qualified; the plan then stays unreachable and looks at the
        // focus.
        plan.stoppingDistance = kSpotStoppingDistance;
        return plan;
    }
    Vector3 direction = character - focus;
    direction.y = 0;
    // A character straight above or below the focus gives no horizontal direction, so a fixed one
    // avoids normalizing a zero vector.
    direction = direction.SqrMagnitude() > 0 ? direction.Normalized() : Vector3(0, 0, 1);
    const float minRange = target.MinRange();
    const float maxRange = target.MaxRange();
    platform::NavMeshHit hit;
    if (Vector3::Distance(character, focus) < minRange) {
        // Too close to use the object: aim for the middle of the range on the character's own
        // side. With a range of 1 to 3 that is 2 units from the focus.
        const float middle = (minRange + maxRange) / 2;
        if (NavMesh::SamplePosition(focus + direction * middle, hit, middle, NavMesh::AllAreas)) {
            plan.point = hit.position;
            plan.reachable = CompletePathLength(character, hit.position).has_value();
        }
        plan.stoppingDistance = 0.05f;
        return plan;
    }
    const Vector3 near = focus + direction * 0.1f;
    if (NavMesh::SamplePosition(near, hit, maxRange + 0.1f, NavMesh::AllAreas)) {
        plan.point = hit.position;
        plan.reachable = CompletePathLength(character, hit.position).has_value();
        // Stopping this far short of the point still ends within range, with 0.1 to spare. For
        // maxRange 2 and a point 0.5 from the focus, it is 2 - 0.5 - 0.1 = 1.4. The next line caps
        // it at 1.8 here and keeps it from falling below 0.05.
        const float stop = maxRange - Vector3::Distance(focus, hit.position) - 0.1f;
        plan.stoppingDistance = std::max(0.05f, std::min(stop, maxRange - 0.2f));
    }
    return plan;
}

// Where spots overlap, the first in the list wins. The pointer refers into the target's own list,
// so it must not outlive a change to that list.
const InteractionSpot* SpotUnder(const IInteractable& target, Vector3 character) {
    for (const auto& spot : target.InteractionSpots()) {
        const platform::Transform* stand = spot.standPoint.Get();
        if (stand && Vector3::Distance(stand->Position(), character) <= kOnSpotDistance) return &spot;
    }
    return nullptr;
}

Vector3 LookPointFor(const IInteractable& target, Vector3 character) {
    if (const InteractionSpot* spot = SpotUnder(target, character))
        if (const platform::Transform* look = spot->lookPoint.Get()) return look->Position();
    return target.FocusTransform().Position();
}

} // namespace game
