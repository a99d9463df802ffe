#pragma once
// Decides, as the neighbour's location starts, what happened to the house
// since the last visit, and has the builder build it: the first visit builds
// step 0 of a drawn building; later visits choose among the usable actions
// (see ActionNeighborBase), or restore the house when none is usable. The
// choice is logged. Progress is kept per neighbour name in the preferences;
// the visit time only moves when something changed, so cooldowns count from
// the last change.
//
// Runs before the location's save manager restores its objects, so a house
// that changed has its stored objects forgotten first.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class ActionNeighborBase;
class NeighborLocationBuilder;

class NeighborLocation : public platform::Behaviour {
    HF_TYPE_BODY(NeighborLocation)
public:
    static constexpr const char* kLastStateKeyPrefix = "NeighborLastState_";
    static constexpr const char* kPassedKeySuffix = "LocationIsCompletelyPassed";
    static constexpr int kExecutionOrder = -110;

    // Scene settings.
    platform::WeakRef<ActionNeighborBase> firstStartAction;
    platform::WeakRef<ActionNeighborBase> restoreAction;
    std::vector<platform::WeakRef<ActionNeighborBase>> actions;
    platform::WeakRef<NeighborLocationBuilder> locationBuilder;

    NeighborLocation();
    ~NeighborLocation() override;

    static NeighborLocation* Instance();
    static std::string LastStateKey(const std::string& name) { return kLastStateKeyPrefix + name; }
    static std::string PassedKey(const std::string& name) { return name + kPassedKeySuffix; }
    // The neighbour whose location is entered: the location section's name.
    static std::string CurrentNeighbour();

    // The action for this visit, with its bookkeeping done.
    const ActionNeighborBase* ChooseAction(const std::string& name);
    // Chooses and runs this visit's action.
    void Visit(const std::string& name);
    // Forgets all progress of the neighbour (a developer control).
    void ResetNeighbor(const std::string& name);

    std::int32_t LastOpenTime() const { return lastOpenTime_; }
    const ActionNeighborBase* LastAction() const { return lastAction_; }

protected:
    void Start() override;

private:
    void RecordVisit(const std::string& name, std::int32_t now);

    std::int32_t lastOpenTime_ = 0;
    const ActionNeighborBase* lastAction_ = nullptr;
};
HF_TYPE(NeighborLocation, "Survival.Neighbor.NeighborLocation", HF_BASES(platform::Behaviour), .module = "Game",
        .executionOrder = NeighborLocation::kExecutionOrder)
HF_RECORD(NeighborLocation, firstStartAction, restoreAction, actions, locationBuilder)

}  // namespace game
