#include "ui/events/ButtonHUDEventTrigger.h"

#include "framework/events/EventManager.h"
#include "platform/engine/GameObject.h"
#include "ui/events/IHudEventBus.h"
#include "ui/events/UiEventRecords.h"

namespace game::events {

void ButtonHUDEventTrigger::Awake() {
    if (!button) button = GetGameObject().GetComponent<platform::Button>();
    if (platform::Button* target = button.Get()) {
        target->onClick.AddListener({this, &ButtonHUDEventTrigger::OnClicked});
        listening_ = target;
    }
}

void ButtonHUDEventTrigger::OnDestroy() {
    if (platform::Button* target = listening_.Get()) target->onClick.RemoveListener({this, &ButtonHUDEventTrigger::OnClicked});
}

void ButtonHUDEventTrigger::OnClicked() {
    IHudEventBus* hud = IHudEventBus::Current();
    if (framework::EventManager* bus = hud ? hud->HudBus() : nullptr) bus->Publish(NamedData(GetGameObject().Name()));
}

}  // namespace game::events
