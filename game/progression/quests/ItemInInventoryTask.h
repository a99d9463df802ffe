#pragma once
// Kind 32: hold the target number of item "Item" in the player's collections
// (the bank not counted). It re-reads the count at Init and on every inventory
// change; when the count falls below the target the task is InProgress again and
// completes again once the items are back, so it keeps listening until its
// owner's tasks are done.

#include <cstdint>
#include <functional>
#include <string>

#include "game/items/ItemEvents.h"
#include "game/progression/quests/TaskBase.h"

namespace game {

class ItemInInventoryGameTask final : public TaskBase, public ICountable, public ITargetable {
public:
    using Event = InventoryChangedSignal;
    // count: the player's count of an item id.
    using CountReader = std::function<std::int32_t(std::uint32_t)>;

    ItemInInventoryGameTask(const TaskData& data, TaskState& state, CountReader count);
    void Init() override { Refresh(); }
    void OnEvent(const Event&) { Refresh(); }
    std::int32_t CurrentCount() const override { return State().Count; }
    std::int32_t TargetCount() const override { return Data().Count(); }
    std::string Target() const override { return "Items_Name/Item_" + std::to_string(item_); }

private:
    void Refresh();
    std::uint32_t item_;
    CountReader count_;
};

} // namespace game
