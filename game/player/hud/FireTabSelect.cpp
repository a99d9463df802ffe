#include "game/player/hud/FireTabSelect.h"

#include "framework/events/EventManager.h"
#include "game/player/PlayerBus.h"
#include "game/player/hud/ShopTabEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"

namespace game {

void FireTabSelect::Awake() {
    if (tabName.empty()) tabName = GetGameObject().Name();
    button_ = GetComponent<platform::Button>();
    toggle_ = GetComponent<platform::Toggle>();
    if (platform::Button* button = button_.Get()) button->onClick.AddListener({this, &FireTabSelect::Select});
    if (platform::Toggle* toggle = toggle_.Get())
        toggle->onValueChanged.AddListener({this, &FireTabSelect::OnToggled});
}

void FireTabSelect::Select() {
    if (framework::EventManager* bus = PlayerBus()) bus->Publish(ShopTabEvent(tabName));
}

void FireTabSelect::OnToggled(bool on) {
    if (on) Select();
}

} // namespace game
