/*
 * Keeps the player centred by sliding the map content against the player's movement, frame by
 * frame, while marker icons sit at offsets from a fixed origin. Awake finds the player and the
 * child parts, Start turns the frame, and Update steps the markers before it turns and shifts the
 * map. Without a game manager in Awake the component stays inert, and Start and Update do nothing.
 */
#include "game/locations/hud/minimap/MiniMap.h"

#include <algorithm>
#include <array>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/locations/hud/minimap/MiniMapParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {
// Compared with squared lengths, so a position within 0.00001 of the world origin counts as not
// set yet.
constexpr float kZeroSquared = 1e-10f;
constexpr std::array<std::string_view, 8> kBunkers = {
    "bunker_01_floor1", "CKS_floor1",       "bunker_03_floor1", "bunker_03_floor2",
    "bunker_03_floor3", "bunker_02_floor1", "bunker_tutorial",  "Graveyard"};
} // namespace

platform::WeakRef<MiniMap> MiniMap::instance_;

// The reference is weak, so once the cached map is destroyed the next call searches the scene
// again.
MiniMap* MiniMap::Instance() {
    if (!instance_.Get()) {
        if (MiniMap* found = platform::FindObjectOfType<MiniMap>()) instance_ = found;
    }
    return instance_.Get();
}

bool MiniMap::IsBunkerName(std::string_view location) {
    return std::find(kBunkers.begin(), kBunkers.end(), location) != kBunkers.end();
}

// The location is looked up once and the answer kept for this component's life, even when it is
// false for want of a manager. The frame and the arrow therefore share one base angle.
bool MiniMap::IsBunker() {
    if (!bunkerChecked_) {
        GameManager* manager = GameManager::Instance();
        isBunker_ = manager && IsBunkerName(manager->Map().CurrentLocation());
        bunkerChecked_ = true;
    }
    return isBunker_;
}

void MiniMap::Awake() {
    if (!GameManager::Instance()) return;
    inert_ = false;
    if (!player.Get()) {
        if (platform::GameObject* tagged = platform::GameObject::FindWithTag("Player")) {
            player = &tagged->GetTransform();
            lastPlayerPosition_ = tagged->GetTransform().Position();
        } else {
            platform::Log::Error("You must specify the player transform", this);
        }
    }
    innerMap_ = GetComponentInChildren<InnerMap>(true);
    if (!innerMap_.Get()) platform::Log::Error("InnerMap component is missing from children", this);
    arrow_ = GetComponentInChildren<MapArrow>(true);
    if (!arrow_.Get()) platform::Log::Error("MapArrow component is missing from children", this);
    markerGroup_ = GetComponentInChildren<MarkerGroup>(true);
    if (!markerGroup_.Get()) platform::Log::Error("MerkerGroup component is missing. It must be a child of InnerMap", this);
    if (InnerMap* map = innerMap_.Get()) innerMapMinCorner_ = map->MinCorner();
}

void MiniMap::Start() {
    if (inert_) return;
    if (platform::RectTransform* turned = frame.Get())
        turned->GetTransform().SetLocalRotation(platform::Quaternion::Euler(0, 0, ArrowBaseAngle()));
}

void MiniMap::Update() {
    if (inert_) return;
    platform::Transform* tracked = player.Get();
    if (!tracked) {
        // The location may put its own player in place of the scene's first one.
        platform::GameObject* tagged = platform::GameObject::FindWithTag("Player");
        if (!tagged) return;
        player = tracked = &tagged->GetTransform();
        // Restarting from the new player's position keeps the content from jumping by the gap
        // between the old and new players.
        lastPlayerPosition_ = tracked->Position();
    }
    // Markers may leave the list while it is stepped; a copy keeps the pass whole.
    const auto stepped = markers_;
    for (const auto& weak : stepped)
        if (MiniMapMarker* marker = weak.Get()) marker->CustomUpdate();

    const float yaw = tracked->EulerAngles().y;
    if (rotateWithPlayer) {
        if (platform::RectTransform* moved = content.Get())
            moved->GetTransform().SetLocalRotation(platform::Quaternion::Euler(0, 0, yaw));
        if (MapArrow* shown = arrow_.Get()) shown->SetRotation(platform::Quaternion::Identity());
    } else if (MapArrow* shown = arrow_.Get()) {
        // The base angle matches the turned frame. Outside a bunker, a player yaw of 90 gives -45
        // - 90 = -135.
        shown->SetRotation(platform::Quaternion::Euler(0, 0, ArrowBaseAngle() - yaw));
    }

    const platform::Vector3 now = tracked->Position();
    // A player assigned in the scene leaves this at zero after Awake. Without this line the first
    // frame would count the whole world position as movement: at x 100 and scale 8.5 the content
    // would slide 850 units.
    if (lastPlayerPosition_.SqrMagnitude() < kZeroSquared) lastPlayerPosition_ = now;
    if (platform::Vector3::Distance(now, lastPlayerPosition_) > 0) {
        if (platform::RectTransform* moved = content.Get()) {
            const platform::Vector2 at = moved->AnchoredPosition();
            // The content moves opposite to the player: 2 units along world x at scale 8.5 shift
            // it by -17.
            moved->SetAnchoredPosition({at.x - (now.x - lastPlayerPosition_.x) * mapScale,
                                        at.y - (now.z - lastPlayerPosition_.z) * mapScale});
        }
        lastPlayerPosition_ = now;
    }
}

void MiniMap::Register(MiniMapMarker& marker) {
    if (marker.moves || marker.rotates) markers_.emplace_back(&marker);
    // The origin is fixed by the first registration that finds a player away from zero, and later
    // icons share it. With the origin at x 10, z 5, a marker at x 13, z 9 gets its icon at (30,
    // 40) at scale 10.
    if (origin_.SqrMagnitude() < kZeroSquared)
        if (platform::Transform* tracked = player.Get()) origin_ = tracked->Position();
    const platform::Vector3 at = marker.Position();
    marker.SetIconPosition({(at.x - origin_.x) * markerScale, (at.z - origin_.z) * markerScale});
    marker.SetOpacity(1);
}

void MiniMap::Unregister(MiniMapMarker& marker) {
    // References whose marker is already gone are swept out in the same pass.
    std::erase_if(markers_, [&](const platform::WeakRef<MiniMapMarker>& weak) {
        return !weak.Get() || weak.Get() == &marker;
    });
}

void MiniMap::OnDestroy() {
    markers_.clear();
    if (instance_.Get() == this) instance_.Reset();
}

} // namespace game
