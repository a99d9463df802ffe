#pragma once
// Finishing a repaired mechanism: its requirements are used up (from its
// slots, the rest from the bag), its effect is applied (a radio blueprint
// raises the radio to its level, never lowers it; a transport blueprint makes
// the motorbike the travel transport), and the finish is announced: the
// finished event, the repaired event with the first result's id, then the
// named event "MechanismFinished" that the mechanisms' triggers listen to.
// Nothing happens while a requirement is short.

#include "game/actors/mechanisms/IMechanismUnitSource.h"
#include "game/actors/mechanisms/MechanismSlots.h"

namespace framework {
class EventManager;
}

namespace game {

class BlueprintEntity;

class MechanismFinish {
public:
    static constexpr const char* kFinishedEvent = "MechanismFinished";

    // The blueprint's requirements, in its order, for the mechanism's slots.
    static std::vector<MechanismRequirement> Requirements(const BlueprintEntity& blueprint);
    // False (and nothing done) while the slots lack a requirement.
    static bool Finish(const BlueprintEntity& blueprint, MechanismSlots& slots, IMechanismUnitSource& inventory,
                       framework::EventManager* bus);
};

}  // namespace game
