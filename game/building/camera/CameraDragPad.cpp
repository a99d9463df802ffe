/*
 * Forwards pointer events to the live camera controller, which is looked up anew on each event, so
 * no stale pointer is kept between a press and its release.
 */
#include "game/building/camera/CameraDragPad.h"

#include "game/building/camera/CameraController.h"
#include "platform/ui/events/EventData.h"

namespace game {

CameraController* CameraDragPad::GetCameraController() { return CameraController::Instance(); }

void CameraDragPad::OnPointerDown(platform::PointerEventData&) {
    if (CameraController* camera = GetCameraController()) camera->BeginPan();
}

void CameraDragPad::OnDrag(platform::PointerEventData& eventData) {
    // The offset is the total since the press, not a step: pressed at (100, 50) and now at (130,
    // 40) gives (30, -10).
    if (CameraController* camera = GetCameraController()) camera->Pan(eventData.position - eventData.pressPosition);
}

void CameraDragPad::OnPointerUp(platform::PointerEventData& eventData) {
    // Still flagged while the release of a drag is delivered.
    if (eventData.dragging) return;
    if (CameraController* camera = GetCameraController()) camera->SelectAtScreenPoint(eventData.pressPosition);
}

} // namespace game
