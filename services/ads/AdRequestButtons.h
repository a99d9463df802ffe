#pragma once
// A canvas of buttons of which any tap raises OnRequest, which scene designers
// connect to whatever should ask for an ad. At wake-up the canvas takes the
// scene's main camera, or a camera added to this object when there is none.
// Each enable adds one click listener per button and each disable removes it,
// so a tap raises OnRequest once however often the object was toggled.
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/SceneEvent.h"

namespace platform {
class Button;
class Canvas;
}  // namespace platform

namespace services {

class AdRequestButtons : public platform::Behaviour {
    HF_TYPE_BODY(AdRequestButtons)
public:
    platform::WeakRef<platform::Canvas> canvas;
    std::vector<platform::WeakRef<platform::Button>> buttons;
    platform::SceneEvent<> OnRequest;

    // Raises OnRequest when it has listeners.
    void Request();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
HF_TYPE(AdRequestButtons, "Services.Advertisements.AdRequestButtons", HF_BASES(platform::Behaviour), .module = "Services")
HF_RECORD(AdRequestButtons, canvas, buttons, OnRequest)

}  // namespace services
