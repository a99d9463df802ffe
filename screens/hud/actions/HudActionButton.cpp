#include "screens/hud/actions/HudActionButton.h"

#include <string>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "platform/engine/GameObject.h"
#include "ui/audio/AudioManager.h"
#include "ui/events/UiEventRecords.h"

namespace game::hud {

framework::EventManager* HudActionButton::Bus() const {
    if (framework::EventManager* events = bus.Get()) return events;
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

void HudActionButton::Awake() {
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        button->onClick.AddListener({this, &HudActionButton::Pressed});
        button_ = button;
    }
}

void HudActionButton::OnDestroy() {
    if (platform::Button* button = button_.Get()) button->onClick.RemoveListener({this, &HudActionButton::Pressed});
}

void HudActionButton::OnClick() {
    if (platform::AudioClip* clip = clickSound.Get()) audio::AudioManager::PlayAudioClip(clip);
    if (framework::EventManager* events = Bus())
        events->Publish(events::NamedData(std::string(platform::EnumNames<HudButtonKind>::Name(Type()).value_or(""))));
}

} // namespace game::hud
