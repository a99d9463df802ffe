#pragma once
// The home HUD's build button: a click opens the building window (no
// inventory asked for, no automatic placement) through the window events. Its
// badge view (set, or found among its children) shows the number of owned
// furniture the player can place, as the building HUD publishes it.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/NotificationView.h"

namespace framework {
class EventManager;
}
namespace game {
struct NotificationSetEvent;
}

namespace game::hud {

class BuildButton : public platform::Behaviour {
    HF_TYPE_BODY(BuildButton)
public:
    platform::WeakRef<NotificationView> view;

    // Seam: the bus (by default the game core's).
    platform::WeakRef<framework::EventManager> bus;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Open();
    void OnBadge(const NotificationSetEvent& badge);

private:
    framework::EventManager* Bus() const;

    platform::WeakRef<platform::Button> button_;
    platform::WeakRef<framework::EventManager> subscribed_;
};
HF_TYPE(BuildButton, "Survival.UI.Hud.BuildButton", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(BuildButton, view)

}  // namespace game::hud
