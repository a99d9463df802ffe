#include "ui/events/ButtonHUDEventTrigger.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "platform/engine/GameObject.h"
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
    GameCore* core = GameCore::Instance();
    if (framework::EventManager* bus = core ? core->Bus() : nullptr) bus->Publish(NamedData(GetGameObject().Name()));
}

}  // namespace game::events
