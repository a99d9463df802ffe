#pragma once
// Sends the companion's quest chain to look at the mail whenever this
// component is switched off (a mail window closing, say).
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class MiaQuestCheckMail : public platform::Behaviour {
    HF_TYPE_BODY(MiaQuestCheckMail)
protected:
    void OnDisable() override;
};
HF_TYPE(MiaQuestCheckMail, "Survival.Locations.MiaQuestCheckMail", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
