/*
 * Animates taken items through a row of cells with two routines that share a queue and a cell
 * index. OnItemTaken fills the queue and starts Show, which works until the queue is empty and
 * then starts Close. The two routine handles tell which phase is running, so a new item either
 * joins the running Show or stops Close and starts afresh.
 */
#include "screens/inventory/received/BoxTriggerAutoplayUI.h"

#include <algorithm>
#include <limits>

#include "game/items/IItemBase.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "screens/inventory/slots/ItemCollectionSlotUIBase.h"

namespace game::inventory {
namespace {

// Waits until the tween has ended (completed or killed).
platform::detail::RoutineWait Finished(platform::Tween& tween) {
    // The tween is held weakly because it may be destroyed during the wait; a missing tween counts
    // as ended.
    return platform::WaitUntil([done = platform::WeakRef<platform::Tween>(&tween)] {
        const platform::Tween* t = done.Get();
        return !t || !t->IsActive();
    });
}

void ScaleNow(platform::Transform& transform, float scale) { transform.SetLocalScale({scale, scale, scale}); }

}  // namespace

// The pop-up is hidden by scale and not by deactivating it, so that it stays connected and can run
// routines.
void BoxTriggerAutoplayUI::Awake() {
    ScaleNow(GetGameObject().GetTransform(), 0);
    for (const auto& cell : cells)
        if (ItemCollectionSlotUIBase* view = cell.Get()) ScaleNow(view->GetGameObject().GetTransform(), 0);
}

void BoxTriggerAutoplayUI::OnEnable() {
    itemTaken_ = BoxTrigger::ItemTaken().Connect(
        [this](const IItemBase* definition, std::uint32_t amount) { OnItemTaken(definition, amount); });
}

void BoxTriggerAutoplayUI::OnDisable() { itemTaken_.Disconnect(); }

void BoxTriggerAutoplayUI::OnItemTaken(const IItemBase* definition, std::uint32_t amount) {
    if (!definition) return;
    queue_.emplace_back(definition, amount);
    // The item is queued before this test, so a running Show picks it up in its loop. While the
    // object is inactive the entry just waits in the queue.
    if (routine_.IsRunning() || !GetGameObject().ActiveInHierarchy()) return;
    StopRoutine(closing_);
    closing_ = {};
    routine_ = StartRoutine(Show());
}

platform::Routine BoxTriggerAutoplayUI::Show() {
    platform::Transform& view = GetGameObject().GetTransform();
    // Stopping Close does not end a shrink it has already started, which would work against this
    // growth. The cells need the same below.
    platform::Tweens::Kill(&view);
    co_await Finished(platform::Tweens::Scale(view, 1.0f, StepSeconds()));
    // The test for cells also keeps the modulo below from dividing by zero.
    while (!queue_.empty() && !cells.empty()) {
        const std::uint32_t id = queue_.front().first->ID();
        const IItemBase* definition = queue_.front().first;
        // Summed in 64 bits and then capped: two entries of 3000000000 give 4294967295, where 32
        // bits would wrap to 1705032704.
        std::uint64_t sum = 0;
        std::erase_if(queue_, [&](const auto& entry) {
            if (entry.first->ID() != id) return false;
            sum += entry.second;
            return true;
        });
        const auto amount = static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
        const platform::WeakRef<ItemCollectionSlotUIBase> cell = cells[nextCell_];
        nextCell_ = (nextCell_ + 1) % cells.size();
        ItemCollectionSlotUIBase* shown = cell.Get();
        if (!shown) continue;
        platform::Transform& transform = shown->GetGameObject().GetTransform();
        platform::Tweens::Kill(&transform);
        co_await Finished(platform::Tweens::Scale(transform, 0.0f, StepSeconds()));
        // The cell may have been destroyed during the wait, so it is fetched again. It is
        // repainted at scale 0, where the change of item is not seen.
        shown = cell.Get();
        if (!shown) continue;
        shown->Repaint(definition, amount);
        co_await Finished(platform::Tweens::Scale(shown->GetGameObject().GetTransform(), 1.0f, StepSeconds()));
    }
    // Cleared before closing starts, so that an item taken from now on can start a new Show.
    routine_ = {};
    closing_ = StartRoutine(Close());
}

platform::Routine BoxTriggerAutoplayUI::Close() {
    co_await platform::WaitSeconds(StepSeconds());
    for (const auto& cell : cells)
        if (ItemCollectionSlotUIBase* view = cell.Get()) platform::Tweens::Scale(view->GetGameObject().GetTransform(), 0.0f, StepSeconds());
    // Reached only after the first wait: a closing stopped before that keeps the turn, and the new
    // item goes into the next cell.
    nextCell_ = 0;
    co_await Finished(platform::Tweens::Scale(GetGameObject().GetTransform(), 0.0f, StepSeconds()));
    closing_ = {};
}

}  // namespace game::inventory
