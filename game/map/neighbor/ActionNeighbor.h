#pragma once
// What can happen to a neighbour's house between two visits, one asset per
// action (content/resources/Neighbor/Actions/). The asset's name is the
// action's name; "NextStep" may follow itself, any other action may not.
// An action is usable when the time since the last visit is at least its
// cooldown, the step reached is at least minStep, a further step exists when
// it needs one, and the visit's one roll is not above its chance.

#include <cstdint>
#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class NeighborLocationBuilder;

class ActionNeighborBase : public platform::DataAsset {
    HF_TYPE_BODY(ActionNeighborBase)
public:
    static constexpr const char* kNextStepName = "NextStep";
    static constexpr const char* kBuildingKeyPrefix = "NeighborBuildingNumber_";
    static constexpr const char* kStepKeyPrefix = "NeighborStepNumber_";

    bool requiresNextStep = false;
    float chance = 1.0f;
    std::int32_t minStep = 0;

    std::int32_t Cooldown() const { return cooldown_; }
    // A negative cooldown counts as none.
    void SetCooldown(std::int32_t seconds) { cooldown_ = seconds < 0 ? 0 : seconds; }

    virtual void Execute(const std::string& name, NeighborLocationBuilder& locationBuilder) const = 0;

    static std::string BuildingKey(const std::string& name) { return kBuildingKeyPrefix + name; }
    static std::string StepKey(const std::string& name) { return kStepKeyPrefix + name; }
    // Forgets the stored objects of the neighbour's location, so it is filled afresh.
    static void DeleteSave(const NeighborLocationBuilder& locationBuilder);
    // Loads building n, step s and builds it; false when the step is missing or unreadable.
    static bool BuildStep(NeighborLocationBuilder& locationBuilder, std::int32_t number, std::int32_t step,
                          bool isFirstTime, bool isNeedDestroy);

    // Binds the five action types to their "$type" names.
    static void RegisterAssetTypes();

private:
    std::int32_t cooldown_ = 0;
};
HF_TYPE(ActionNeighborBase, "Survival.Neighbor.ActionNeighborBase", HF_BASES(platform::DataAsset), .module = "Game",
        .creatable = false)

// Draws a building, stores it at step 0 and builds that step; a building
// without a readable first step is logged and the neighbour stays absent.
class FirstStart final : public ActionNeighborBase {
    HF_TYPE_BODY(FirstStart)
public:
    void Execute(const std::string& name, NeighborLocationBuilder& locationBuilder) const override;
};
HF_TYPE(FirstStart, "Survival.Neighbor.FirstStart", HF_BASES(ActionNeighborBase), .module = "Game")

// The neighbour has moved on: the next step, built afresh.
class NextStep : public ActionNeighborBase {
    HF_TYPE_BODY(NextStep)
public:
    void Execute(const std::string& name, NeighborLocationBuilder& locationBuilder) const override;

protected:
    void Advance(const std::string& name, NeighborLocationBuilder& locationBuilder, bool isNeedDestroy) const;
};
HF_TYPE(NextStep, "Survival.Neighbor.NextStep", HF_BASES(ActionNeighborBase), .module = "Game")

// The next step, found broken into along a route into one room.
class DestroyNextStep final : public NextStep {
    HF_TYPE_BODY(DestroyNextStep)
public:
    void Execute(const std::string& name, NeighborLocationBuilder& locationBuilder) const override;
};
HF_TYPE(DestroyNextStep, "Survival.Neighbor.DestroyNextStep", HF_BASES(NextStep), .module = "Game")

// Too soon: the same step, with the location's stored objects.
class NotEnoughTimeHasPassed final : public ActionNeighborBase {
    HF_TYPE_BODY(NotEnoughTimeHasPassed)
public:
    void Execute(const std::string& name, NeighborLocationBuilder& locationBuilder) const override;
};
HF_TYPE(NotEnoughTimeHasPassed, "Survival.Neighbor.NotEnoughTimeHasPassed", HF_BASES(ActionNeighborBase),
        .module = "Game")

// The same step, restored afresh.
class RestoreCurrentStep final : public ActionNeighborBase {
    HF_TYPE_BODY(RestoreCurrentStep)
public:
    void Execute(const std::string& name, NeighborLocationBuilder& locationBuilder) const override;
};
HF_TYPE(RestoreCurrentStep, "Survival.Neighbor.RestoreCurrentStep", HF_BASES(ActionNeighborBase), .module = "Game")

}  // namespace game
