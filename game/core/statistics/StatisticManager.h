#pragma once
// Counts the items the player produced (one per ItemCraftedEvent, by item id)
// and the repairs of targets (one per ItemRepairedEvent, by target id): a
// state manager of the game core that saves its record under
// "statisticsState" after every change. Quest tasks of the repair and craft
// kinds read it when they start.
//
// The manager subscribes on the registry's bus when it initialises and leaves
// it when destroyed (the registry is rebuilt after a cloud restore).

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/state/SavedStateManager.h"
#include "game/core/statistics/StatisticManagerState.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class EventManager;
}

namespace game {

struct ItemCraftedEvent;
struct ItemRepairedEvent;

class StatisticManager final : public SavedStateManager<StatisticManagerState> {
    HF_TYPE_BODY(StatisticManager)
public:
    static constexpr const char* kSaveKey = "statisticsState";

    StatisticManager() = default;
    ~StatisticManager() override;

    std::string_view SaveKey() const override { return kSaveKey; }
    const StatisticManagerState& State() const { return state_; }

    // 0 when the id was never counted.
    std::int32_t GetCollectedCount(std::int64_t itemId) const;
    std::int32_t GetRepairedCount(const std::string& itemId) const;
    // Marks a target repaired once: a count of 0 (or none) becomes 1, a higher
    // count stays. Base building and restored location objects call it, so it
    // may come again for the same target at every load.
    void AddRepairedItem(const std::string& itemId);

    // The live game core's manager, or null.
    static StatisticManager* Current();

protected:
    void CreateNewState() override { state_ = StatisticManagerState{}; }
    void InternalInit() override;

private:
    void OnItemCrafted(const ItemCraftedEvent& event);
    void OnItemRepaired(const ItemRepairedEvent& event);

    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(StatisticManager, "Survival.CoreLogic.Statistics.StatisticManager", HF_BASES(StateManagerBase),
        .module = "Game")

} // namespace game
