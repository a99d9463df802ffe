#pragma once
// The pop-up of what auto-collection takes out of loot containers: each taken
// item pops into the next of a few cells, the amounts of one item queued
// together summed into one cell; the cells are reused in turn. When the queue
// runs dry the pop-up waits a step, shrinks its cells and closes. Every step
// of the animation lasts duration / 5.
//
// An item taken while the pop-up closes reopens it: the closing stops there,
// so that it does not shrink the cell that shows the new item.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Transform;
}

namespace game {
class IItemBase;
}

namespace game::inventory {

class ItemCollectionSlotUIBase;

class BoxTriggerAutoplayUI : public platform::Behaviour {
    HF_TYPE_BODY(BoxTriggerAutoplayUI)
public:
    static constexpr float kSteps = 5;

    float duration = 1;
    std::vector<platform::WeakRef<ItemCollectionSlotUIBase>> cells;

    float StepSeconds() const { return duration / kSteps; }
    std::size_t QueueLength() const { return queue_.size(); }
    std::size_t NextCell() const { return nextCell_; }
    bool Showing() const { return routine_.IsRunning(); }

    void OnItemTaken(const IItemBase* definition, std::uint32_t amount);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine Show();
    platform::Routine Close();

    std::vector<std::pair<const IItemBase*, std::uint32_t>> queue_;
    std::size_t nextCell_ = 0;
    platform::RoutineHandle routine_;
    platform::RoutineHandle closing_;
    platform::Connection itemTaken_;
};
HF_TYPE(BoxTriggerAutoplayUI, "Survival.Inventory.UI.BoxTriggerAutoplayUI", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(BoxTriggerAutoplayUI, duration, cells)

}  // namespace game::inventory
