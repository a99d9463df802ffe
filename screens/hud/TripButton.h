#pragma once
// A location's button on the world map: a click while the player stands
// elsewhere starts the walk there; a click once the player stands at it enters
// it. A click during a trip does nothing.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"

namespace game::hud {

class TripButton : public platform::Behaviour {
    HF_TYPE_BODY(TripButton)
public:
    // The world map's id of the location (a row of the locations table).
    std::string locationId;

    void Awake() override;
    void OnDestroy() override;
    void Go();

private:
    platform::WeakRef<platform::Button> button_;
};
HF_TYPE(TripButton, "Survival.UI.Hud.TripButton", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TripButton, locationId)

}  // namespace game::hud
