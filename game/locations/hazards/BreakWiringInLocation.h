#pragma once
// Broken wiring that sparks: when it wakes it collects, in every child room
// (name holds the room marker), the cables (name holds the cable marker) that
// hang with a local turn about the vertical below 180 degrees. Then, for as
// long as it lives, a spark appears on a random cable every wait and goes out
// after its life. With no cables it says so once and does nothing.

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Transform;
}

namespace game {

class BreakWiringInLocation : public platform::Behaviour {
    HF_TYPE_BODY(BreakWiringInLocation)
public:
    static constexpr const char* kNoCables = "Cables were not found";

    std::string roomMarker = "room";
    std::string cableMarker = "Cable";
    // The spark's prefab path.
    std::string sparkPrefab;
    float waitMin = 1.0f, waitMax = 1.0f;
    float lifeMin = 0.5f, lifeMax = 1.0f;

    std::size_t CableCount() const { return cables_.size(); }
    int SparksMade() const { return sparks_; }

protected:
    void Awake() override;

private:
    platform::Routine Sparks();

    std::vector<platform::WeakRef<platform::Transform>> cables_;
    int sparks_ = 0;
};
HF_TYPE(BreakWiringInLocation, "Survival.Hazards.BreakWiringInLocation", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(BreakWiringInLocation, roomMarker, cableMarker, sparkPrefab, waitMin, waitMax, lifeMin, lifeMax)

} // namespace game
