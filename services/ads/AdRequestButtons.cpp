/*
 * Forwards taps on a list of buttons to one scene event and gives the canvas a camera at wake-up.
 * The click listeners are added on enable and removed on disable.
 */
#include "services/ads/AdRequestButtons.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/Button.h"

namespace services {

void AdRequestButtons::Request() {
    // Persistent and runtime listeners are counted separately, so either kind alone is enough to
    // raise the event.
    if (OnRequest.GetPersistentEventCount() > 0 || OnRequest.RuntimeListenerCount() > 0) OnRequest.Invoke();
}

void AdRequestButtons::Awake() {
    platform::Canvas* target = canvas.Get();
    if (!target) return;
    // Looked up once, in Awake: a main camera that appears later does not replace the choice made
    // here.
    if (platform::Camera* main = platform::Camera::main()) {
        target->worldCamera = main;
        return;
    }
    target->worldCamera = &GetGameObject().AddComponent<platform::Camera>();
}

void AdRequestButtons::OnEnable() {
    for (const auto& button : buttons)
        if (platform::Button* own = button.Get()) own->onClick.AddListener({this, &AdRequestButtons::Request});
}

void AdRequestButtons::OnDisable() {
    for (const auto& button : buttons)
        if (platform::Button* own = button.Get()) own->onClick.RemoveListener({this, &AdRequestButtons::Request});
}

}  // namespace services
