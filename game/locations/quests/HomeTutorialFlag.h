#pragma once
// The home screen's tutorial switch: on while the first building lesson is
// pending; the companion's building hint turns it off.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class HomeTutorialFlag : public platform::Behaviour {
    HF_TYPE_BODY(HomeTutorialFlag)
public:
    bool tutorial = true;
};
HF_TYPE(HomeTutorialFlag, "Survival.Quests.HomeTutorialFlag", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(HomeTutorialFlag, tutorial)

} // namespace game
