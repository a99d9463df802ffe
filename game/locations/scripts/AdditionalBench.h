#pragma once
// A bench's working flag: on while the bench is busy. The station on the same
// object keeps it up to date (a workbench: while a round is crafting); the
// bench's lights read it from the bench among their parents.
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class AdditionalBench : public platform::Behaviour {
    HF_TYPE_BODY(AdditionalBench)
public:
    bool working = false;
};
HF_TYPE(AdditionalBench, "Survival.Locations.AdditionalBench", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(AdditionalBench, working)

} // namespace game
