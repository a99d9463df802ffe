#pragma once
// A developer button that starts the raiders' jobs over ("Clear"), forgets
// where the companion's quest chain ended ("ResetMiaQuestsEnd") or the saved
// city location ("ResetCity"). It lives only under the developer canvas,
// which a player's run removes with every cheat.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
}

namespace game {

class ClearQuestsRaidersBtn : public platform::Behaviour {
    HF_TYPE_BODY(ClearQuestsRaidersBtn)
public:
    static constexpr const char* kMiaQuestsEndKey = "MiaQuestsEndIndex";
    static constexpr const char* kCityKey = "LocationSaveTaun_City";

    std::string command = "Clear";
    // The button on the same object unless the scene names one.
    platform::WeakRef<platform::Button> button;

    void Run();
    void Clear();
    void ResetMiaQuestsEnd();
    void ResetCity();

protected:
    void Awake() override;
    void OnDestroy() override;
};
HF_TYPE(ClearQuestsRaidersBtn, "Developer.ClearQuestsRaidersBtn", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ClearQuestsRaidersBtn, command, button)

} // namespace game
