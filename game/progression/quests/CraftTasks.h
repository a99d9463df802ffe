#pragma once
// The task kinds that also look at the statistics when they start: repairs,
// crafted items, started crafts and station upgrades. The statistics reader is
// the factory's and outlives the tasks.

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/events/PlayerActionEvents.h"
#include "game/crafting/CraftEventRecords.h"
#include "game/crafting/CraftingEventStandIns.h"
#include "game/progression/quests/TaskBase.h"
#include "game/progression/quests/TaskStatistics.h"

namespace game {

// Kind 9: a repair of one of "ItemVariants" (split at ",", not trimmed); at Init
// a variant already repaired completes it.
class RepairGameTask final : public TaskBase {
public:
    using Event = ItemRepairedEvent;
    RepairGameTask(const TaskData& data, TaskState& state, const ITaskStatistics& statistics);
    void Init() override;
    void OnEvent(const Event& e);

private:
    std::vector<std::string> variants_;
    const ITaskStatistics& statistics_;
};

// Kind 13: crafts of "Item" at "Bench" (any when empty). At Init it completes
// only when the crafted total over all benches equals the target exactly: the
// tasks count crafts made while they run, and an earlier total above the target
// is no proof of those.
class EndCraftingGameTask final : public TaskBase, public ICountable, public ITargetable {
public:
    using Event = ItemCraftedEvent;
    EndCraftingGameTask(const TaskData& data, TaskState& state, const ITaskStatistics& statistics);
    void Init() override;
    void OnEvent(const Event& e);
    std::int32_t CurrentCount() const override { return State().Count; }
    std::int32_t TargetCount() const override { return Data().Count(); }
    std::string Target() const override { return "Items_Name/Item_" + std::to_string(item_); }

private:
    std::uint32_t item_;
    std::string bench_;
    const ITaskStatistics& statistics_;
};

// Kind 33: the station "Bench" upgraded to the target level.
class CraftUpgradeTask final : public TaskBase, public ICountable, public ITargetable {
public:
    using Event = UpgradeCraftEvent;
    CraftUpgradeTask(const TaskData& data, TaskState& state, const ITaskStatistics& statistics);
    void Init() override;
    void OnEvent(const Event& e);
    std::int32_t CurrentCount() const override { return State().Count; }
    std::int32_t TargetCount() const override { return Data().Count(); }
    std::string Target() const override { return "Items_Name/Item_" + bench_; }

private:
    std::string bench_;
    const ITaskStatistics& statistics_;
};

// Kind 34: crafting rounds of "Item" started at "Bench" (any when empty); Init as kind 13.
class StartCraftingGameTask final : public TaskBase, public ICountable, public ITargetable {
public:
    using Event = CraftOnBenchStartedEvent;
    StartCraftingGameTask(const TaskData& data, TaskState& state, const ITaskStatistics& statistics);
    void Init() override;
    void OnEvent(const Event& e);
    std::int32_t CurrentCount() const override { return State().Count; }
    std::int32_t TargetCount() const override { return Data().Count(); }
    std::string Target() const override { return "Items_Name/Item_" + std::to_string(item_); }

private:
    std::uint32_t item_;
    std::string bench_;
    const ITaskStatistics& statistics_;
};

} // namespace game
