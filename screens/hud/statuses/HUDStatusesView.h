#pragma once
// The hunger, thirst and radiation icons of the HUD: an icon is shown, under
// the container (the place over the character), while its status is active,
// and put back under the view, hidden, when it is not. The statuses come from
// a StatusController over the game manager's saved stats, made while the
// view is enabled.

#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::hud {

class StatusController;

struct StatusObject {
    std::string name;
    platform::WeakRef<platform::GameObject> object;
};
HF_RECORD(StatusObject, name, object)

class HUDStatusesView : public platform::Behaviour {
    HF_TYPE_BODY(HUDStatusesView)
public:
    std::vector<StatusObject> statusObjects;
    platform::WeakRef<platform::Transform> container;

    HUDStatusesView();
    ~HUDStatusesView() override;
    // Shows or hides the first icon of the name; a name without one changes nothing.
    void Apply(const std::string& name, bool active);
    const StatusController* Controller() const { return controller_.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<StatusController> controller_;
    platform::Connection changed_;
};
HF_TYPE(HUDStatusesView, "Survival.UI.Hud.HUDStatusesView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(HUDStatusesView, statusObjects, container)

} // namespace game::hud
