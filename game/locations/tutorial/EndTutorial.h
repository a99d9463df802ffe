#pragma once
// The hatch at the end of the tutorial bunker: the player climbing into it
// while the bunker tutorial is still open has the home's hatch shut behind
// them on arrival ("FlagAnimateCloseHatch") and arrives fed and watered.
// After the tutorial it does nothing.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class EndTutorial : public platform::Behaviour {
    HF_TYPE_BODY(EndTutorial)
public:
    static constexpr const char* kCloseHatchKey = "FlagAnimateCloseHatch";

    void OnTriggerEnter(platform::Collider& other) override;
};
HF_TYPE(EndTutorial, "Survival.Tutorial.EndTutorial", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
