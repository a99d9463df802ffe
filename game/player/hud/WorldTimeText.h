#pragma once
// The HUD's clock: every frame its text shows the game manager's time of day
// as "HH:MM". Without a game manager (or its time section) the text is left
// as it is.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Text;
}

namespace game {

class WorldTimeText : public platform::Behaviour {
    HF_TYPE_BODY(WorldTimeText)
public:
    void Awake() override;
    void Update() override;

private:
    platform::WeakRef<platform::Text> text_;
};
HF_TYPE(WorldTimeText, "Survival.UI.WorldTimeText", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
