#pragma once
// Slides the world map to the player's saved map position when asked.

#include "game/map/help/MapSlide.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MapPlayerFocus : public platform::Behaviour {
    HF_TYPE_BODY(MapPlayerFocus)
public:
    platform::WeakRef<platform::GameObject> mapContent;

    void FocusOnPlayer();
    bool Moving() const { return slide_.moving; }

protected:
    void Start() override;
    void Update() override;

private:
    MapSlide slide_;
};
HF_TYPE(MapPlayerFocus, "Survival.Map.MapPlayerFocus", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MapPlayerFocus, mapContent)

} // namespace game
