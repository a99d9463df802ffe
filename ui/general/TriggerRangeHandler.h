#pragma once
// The least of a trigger's range: a radius about its object within which the
// player counts as near. Containers set it from their use range.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/general/ITriggerRangeHandler.h"

namespace game::general {

class TriggerRangeHandler : public platform::Behaviour, public ITriggerRangeHandler {
    HF_TYPE_BODY(TriggerRangeHandler)
public:
    float radius = 1.0f;
    // The players near enough, of those the scene has.
    std::vector<Player*> GetPlayersInRange() override;
    bool IsPlayerInRange(const Player* player) override;
};
HF_TYPE(TriggerRangeHandler, "Tessary.General.TriggerRangeHandler", HF_BASES(platform::Behaviour))
HF_RECORD(TriggerRangeHandler, radius)

}  // namespace game::general
