#pragma once
// Decides whether a player is near a trigger. IgnoreRangeTriggerRangeHandler
// serves triggers that may be used from anywhere.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game::general {

class Player;

class ITriggerRangeHandler {
public:
    virtual ~ITriggerRangeHandler() = default;
    virtual std::vector<Player*> GetPlayersInRange() = 0;
    virtual bool IsPlayerInRange(const Player* player) = 0;
};

class IgnoreRangeTriggerRangeHandler : public platform::Behaviour, public ITriggerRangeHandler {
    HF_TYPE_BODY(IgnoreRangeTriggerRangeHandler)
public:
    std::vector<Player*> GetPlayersInRange() override { return {}; }
    bool IsPlayerInRange(const Player*) override { return true; }
};
HF_TYPE(IgnoreRangeTriggerRangeHandler, "Tessary.General.IgnoreRangeTriggerRangeHandler",
        HF_BASES(platform::Behaviour))

}  // namespace game::general
