#pragma once
// A marker the tutorial bunker's scene places beside its scripts; it holds
// nothing and does nothing.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class TutorialEvents : public platform::Behaviour {
    HF_TYPE_BODY(TutorialEvents)
};
HF_TYPE(TutorialEvents, "Survival.Tutorial.TutorialEvents", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
