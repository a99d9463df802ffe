#pragma once
// The HUD's build button (the building kind of the action buttons): a click
// opens the building window (no inventory asked for, no automatic placement)
// through the window events. It stays shown only on the home location,
// decided when it is created. Its
// badge view (set, or found among its children) shows the number of owned
// furniture the player can place, as the building HUD publishes it.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/NotificationView.h"
#include "screens/hud/actions/HudActionButton.h"

namespace framework {
class EventManager;
}
namespace game {
struct NotificationSetEvent;
}

namespace game::hud {

class BuildButton : public HudActionButton {
    HF_TYPE_BODY(BuildButton)
public:
    platform::WeakRef<NotificationView> view;

    HudButtonKind Type() const override { return HudButtonKind::Building; }
    void OnClick() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Open();
    void OnBadge(const NotificationSetEvent& badge);

private:
    platform::WeakRef<framework::EventManager> subscribed_;
};
HF_TYPE(BuildButton, "Survival.UI.Hud.BuildButton", HF_BASES(HudActionButton), .module = "Game")
HF_RECORD_DERIVED(BuildButton, HudActionButton, view)

}  // namespace game::hud
