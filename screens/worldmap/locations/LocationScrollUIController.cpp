/*
 * Turns movement of the scroll content into movement of the map's camera rig. Open sets the
 * content's position and FocusOn its velocity; FollowContent then compares the position with the
 * last one seen and moves the rig the opposite way. It runs in every LateUpdate and once at the
 * end of Open.
 */
#include "screens/worldmap/locations/LocationScrollUIController.h"

#include "platform/engine/Transform.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace game::worldmap {

platform::ScrollRect* LocationScrollUIController::ScrollView() const { return scrollView.Get(); }

void LocationScrollUIController::Initialize() {
    framework::UIPanel::Initialize();
    // Taken before Open moves the content, so the opening jump counts as a move and carries the
    // rig along.
    if (platform::Transform* content = mapContent.Get()) seenContent_ = content->LocalPosition();
    MapController* map = Map();
    if (map && !map->IsStarted()) {
        // The listener stays (the event is raised once; the delegate is weak).
        if (!waitingForMap_) map->Started.Add({this, &LocationScrollUIController::Open});
        waitingForMap_ = true;
        return;
    }
    Open();
}

void LocationScrollUIController::Open() {
    platform::Transform* content = mapContent.Get();
    MapController* map = Map();
    // Both Initialize and the Started event can lead here; the flag lets only the first successful
    // call place the content, so a later one does not undo the player's scrolling.
    if (opened_ || !content || !map) return;
    opened_ = true;
    // With an offset of (100, 50) and a current position of (300, 20) the content goes to (-200,
    // 30), which brings that position to the offset.
    const platform::Vector2 target = viewOffset - map->CurrentPosition();
    content->SetLocalPosition({target.x, target.y, content->LocalPosition().z});
    FollowContent();
}

void LocationScrollUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    MapController* map = Map();
    if (subscribed_ || !map) return;
    map->FocusRequested.Add({this, &LocationScrollUIController::FocusOn});
    subscribed_ = true;
}

void LocationScrollUIController::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    if (!subscribed_) return;
    subscribed_ = false;
    if (MapController* map = Map()) map->FocusRequested.Remove({this, &LocationScrollUIController::FocusOn});
}

void LocationScrollUIController::FocusOn(std::optional<platform::Vector2> position) {
    platform::Transform* content = mapContent.Get();
    platform::ScrollRect* view = scrollView.Get();
    if (!position || !content || !view) return;
    // The content should end at minus this target, the same place Open would choose. With the
    // content at (0, 0) and a target of (200, -30), the way left is (-200, 30) and the velocity is
    // (-140, 21).
    const platform::Vector2 target = *position - viewOffset;
    lastTarget_ = target;
    const platform::Vector3 at = content->LocalPosition();
    view->SetVelocity(platform::Vector2(-(at.x + target.x), -(at.y + target.y)) * kSpeedFactor);
}

void LocationScrollUIController::LateUpdate() { FollowContent(); }

void LocationScrollUIController::FollowContent() {
    platform::Transform* content = mapContent.Get();
    if (!content) return;
    const platform::Vector3 at = content->LocalPosition();
    const platform::Vector3 moved = at - seenContent_;
    // Stored before the early return, so moves made while there is no rig are not replayed later
    // as one jump.
    seenContent_ = at;
    platform::Transform* rig = cameraRig.Get();
    if (!rig || (moved.x == 0 && moved.y == 0)) return;
    const platform::Vector3 step{moved.x, moved.y, 0};
    const platform::Transform* space = mapSpace.Get();
    rig->SetPosition(rig->Position() - (space ? space->TransformVector(step) : step));
}

}  // namespace game::worldmap
