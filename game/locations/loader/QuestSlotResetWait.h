#pragma once
// Kept across scene loads after the recovery from an interrupted death: once
// per frame it looks for the quest slots, resets their active quest in the
// first scene that has them, and removes its own object.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class QuestSlotResetWait : public platform::Behaviour {
    HF_TYPE_BODY(QuestSlotResetWait)
public:
    // A new waiting object, kept over loads.
    static QuestSlotResetWait& Begin();

protected:
    void Update() override;

private:
    bool done_ = false;
};
HF_TYPE(QuestSlotResetWait, "Survival.Locations.QuestSlotResetWait", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
