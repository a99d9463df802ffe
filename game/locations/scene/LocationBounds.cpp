/*
 * Keeps an axis-aligned box in world space and moves the exit marker against it. Awake fills in a
 * missing box and marker, so it has to run before the queries give useful answers. Each Update
 * passes the player's position and the game time to MarkerPosition, which builds on Contains,
 * StrongestAxis and ClosestPoint and changes no state itself.
 */
#include "game/locations/scene/LocationBounds.h"

#include <algorithm>
#include <cmath>

#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

platform::WeakRef<LocationBounds> LocationBounds::instance_;

namespace {
// The engine's vector equality: squared distance below this.
constexpr float kSameSquared = 9.99999944e-11f;
} // namespace

void LocationBounds::Awake() {
    instance_ = this;
    // Only a box with all three half-extents at exactly zero counts as unset, and then the scene's
    // center is replaced too. A lossy scale of (20, 4, 10) gives half-extents of (10, 2, 5).
    if (extents.x == 0 && extents.y == 0 && extents.z == 0) {
        center = GetTransform().Position();
        extents = GetTransform().LossyScale() * 0.5f;
    }
    if (!marker.Get()) {
        platform::GameObject& made = platform::GameObject::Create(kMarkerName);
        made.GetTransform().SetParent(&GetTransform(), false);
        marker = &made.GetTransform();
    }
}

void LocationBounds::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

bool LocationBounds::Contains(const platform::Vector3& p) const {
    return std::abs(p.x - center.x) <= extents.x && std::abs(p.y - center.y) <= extents.y &&
           std::abs(p.z - center.z) <= extents.z;
}

platform::Vector3 LocationBounds::ClosestPoint(const platform::Vector3& p) const {
    return {std::clamp(p.x, center.x - extents.x, center.x + extents.x),
            std::clamp(p.y, center.y - extents.y, center.y + extents.y),
            std::clamp(p.z, center.z - extents.z, center.z + extents.z)};
}

platform::Vector3 LocationBounds::StrongestAxis(const platform::Vector3& p) {
    const float ax = std::abs(p.x), ay = std::abs(p.y), az = std::abs(p.z);
    if (ax >= ay && ax >= az) return {p.x < 0 ? -1.0f : 1.0f, 0, 0};
    if (ay >= az) return {0, p.y < 0 ? -1.0f : 1.0f, 0};
    return {0, 0, p.z < 0 ? -1.0f : 1.0f};
}

platform::Vector3 LocationBounds::MarkerPosition(const platform::Vector3& p, float t) const {
    platform::Vector3 start = p;
    platform::Vector3 aim = p;
    if (Contains(p)) {
        const platform::Vector3 d = StrongestAxis(p);
        start = p + d;
        // Twice the half-extent reaches or passes the edge from any inside point, and ClosestPoint
        // then cuts it back. With center 0, half-extents (10, 2, 5) and the player at (3, 0, 1),
        // the axis is +x, start is (4, 0, 1), aim is (23, 0, 1) and the edge point is (10, 0, 1).
        aim = p + platform::Vector3(d.x * 2 * extents.x, d.y * 2 * extents.y, d.z * 2 * extents.z);
    }
    // For a player outside the box aim is still the player's position, so the marker swings
    // between the player and the nearest point of the box.
    const platform::Vector3 c = ClosestPoint(aim);
    // The cosine is mapped from -1..1 to 0..1: at t = 0 the marker stands on the edge point, at t
    // = pi on start.
    const float k = std::clamp((std::cos(t) + 1.0f) / 2.0f, 0.0f, 1.0f);
    return start + (c - start) * k;
}

void LocationBounds::Update() {
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    platform::Transform* shown = marker.Get();
    if (!player || !shown) return;
    const platform::Vector3 p = player->GetTransform().Position();
    // A marker still at the origin starts at the player.
    const platform::Vector3 at = shown->Position();
    if (at.x * at.x + at.y * at.y + at.z * at.z < kSameSquared) shown->SetPosition(p);
    shown->SetPosition(MarkerPosition(p, platform::Time::time()));
}

} // namespace game
