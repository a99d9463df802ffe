#pragma once
// A button of the developer canvas that runs one of the battle pass's
// developer commands on the running season: "LevelUp", "SetActivePremium" or
// "DebugCollectAll". It lives only under the canvas, which a player's run
// removes with every cheat; another command text is logged and does nothing.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
}

namespace game {

class BattlePassDebugButton : public platform::Behaviour {
    HF_TYPE_BODY(BattlePassDebugButton)
public:
    std::string command;
    // The button on the same object unless the scene names one.
    platform::WeakRef<platform::Button> button;

    void Run();

protected:
    void Awake() override;
    void OnDestroy() override;
};
HF_TYPE(BattlePassDebugButton, "Developer.BattlePassDebugButton", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(BattlePassDebugButton, command, button)

}  // namespace game
