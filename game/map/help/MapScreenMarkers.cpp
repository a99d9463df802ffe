/*
 * Places UI markers by projecting a scene object through the main camera into an area rectangle,
 * once per frame. The two projected markers work in LateUpdate, after the frame's Update calls
 * have moved things, and park while their panel state asks for it. The player marker also renews
 * its picture reference by name every two seconds, while the follower copies a world position
 * directly.
 */
#include "game/map/help/MapScreenMarkers.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransformUtility.h"

namespace game {

namespace {
void Park(platform::Behaviour& marker, platform::Vector2 at) {
    if (auto* own = marker.GetComponent<platform::RectTransform>()) own->SetAnchoredPosition(at);
}
} // namespace

// False without a main camera; the callers then leave the marker where it was.
bool ProjectOntoArea(const platform::GameObject& object, const platform::RectTransform& area, platform::Vector2& local) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return false;
    const platform::Vector2 screen =
        platform::RectTransformUtility::WorldToScreenPoint(camera, object.GetTransform().Position());
    return platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screen, nullptr, local);
}

platform::WeakRef<MapPlayerMarker> MapPlayerMarker::instance_;

void MapPlayerMarker::Awake() {
    instance_ = this;
    LookUp();
}

void MapPlayerMarker::Start() {
    LookUp();
    StartRoutine(Relook());
}

void MapPlayerMarker::OnDestroy() {
    // Clears the shared instance only if it is still this one, so a newer marker that took it over
    // stays registered.
    if (instance_.Get() == this) instance_.Reset();
}

void MapPlayerMarker::LookUp() {
    // A failed search keeps the picture found earlier.
    if (platform::GameObject* found = platform::GameObject::Find("PlayerImage")) playerPicture_ = found;
}

platform::Routine MapPlayerMarker::Relook() {
    platform::WeakRef<MapPlayerMarker> self(this);
    while (self.Get()) {
        co_await platform::WaitSeconds(2);
        // The marker may have been destroyed during the wait, so it is checked again before a
        // member is touched.
        if (!self.Get()) co_return;
        LookUp();
    }
}

void MapPlayerMarker::LateUpdate() {
    if (platform::GameObject* panel = blockingPanel.Get(); panel && panel->ActiveInHierarchy()) {
        Park(*this, kParked);
        return;
    }
    if (refind) {
        LookUp();
        refind = false;
    }
    platform::GameObject* picture = playerPicture_.Get();
    platform::RectTransform* onto = area.Get();
    platform::Vector2 local;
    if (picture && onto && ProjectOntoArea(*picture, *onto, local)) Park(*this, local);
}

void TargetNameMarker::LateUpdate() {
    platform::GameObject* shownPanel = panel.Get();
    if (!shownPanel || !shownPanel->ActiveInHierarchy()) {
        Park(*this, MapPlayerMarker::kParked);
        return;
    }
    platform::GameObject* object = tracked.Get();
    platform::RectTransform* onto = area.Get();
    platform::Vector2 local;
    // The name is compared every frame; on a mismatch the marker keeps its last place.
    if (object && onto && object->Name() == targetName && ProjectOntoArea(*object, *onto, local)) Park(*this, local);
}

void IndicatorFollower::Update() {
    platform::GameObject* moved = follower.Get();
    platform::GameObject* shown = indicator.Get();
    if (moved && shown) moved->GetTransform().SetPosition(shown->GetTransform().Position());
}

} // namespace game
