#pragma once
// A touch area of the building screen that steers the building camera: a
// press starts a pan, a drag pans by the pointer's offset from its press, and
// a release that was no drag is a tap at the press position (a cell for the
// chosen blueprint, or a placed object). Without a building camera it does
// nothing.

#include "platform/engine/Behaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace game {

class CameraController;

class CameraDragPad : public platform::Behaviour,
                      public platform::IPointerDownHandler,
                      public platform::IDragHandler,
                      public platform::IPointerUpHandler {
    HF_TYPE_BODY(CameraDragPad)
public:
    // The building camera's single instance, or null.
    static CameraController* GetCameraController();

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
};
HF_TYPE(CameraDragPad, "Survival.Building.CameraDragPad", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
