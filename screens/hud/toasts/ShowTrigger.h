#pragma once
// A HUD label that pops up with a message: it writes the localised text of
// the term it is given (the term itself when it has no translation) and fires
// its animator's "show" trigger.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"

namespace platform {
class Animator;
}

namespace game::hud {

class ShowTrigger : public platform::Behaviour {
    HF_TYPE_BODY(ShowTrigger)
public:
    static constexpr const char* kShowTrigger = "show";

    // Scene settings.
    platform::WeakRef<platform::Text> label;
    platform::WeakRef<platform::Animator> animator;

    void ShowMessage(const std::string& term);
};
HF_TYPE(ShowTrigger, "Survival.UI.Hud.ShowTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ShowTrigger, label, animator)

} // namespace game::hud
