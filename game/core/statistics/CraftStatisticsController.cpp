/*
 * Passes craft events from the bus on to the statistics model and keeps one number of its own, the
 * highest workbench level seen. That number starts from the stored levels in Initialize and
 * afterwards follows the upgrade events, while the level of a particular workbench is read from
 * the workbenches model at each call. The controller also registers itself as the engine's
 * instance, which is how Current finds it.
 */
#include "game/core/statistics/CraftStatisticsController.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/statistics/WorkbenchesModel.h"
#include "game/core/events/CraftEvents.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// An empty text counts as blank because all_of holds for an empty range. The span from tab to
// carriage return also covers line feed, vertical tab and form feed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

} // namespace

CraftStatisticsController* CraftStatisticsController::Current() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<CraftStatisticsController>() : nullptr;
}

void CraftStatisticsController::OnCreated() {
    // The first controller created keeps the slot; a later one leaves it alone.
    if (!Current()) platform::Engine::Current().SetInstance<CraftStatisticsController>(this);
}

void CraftStatisticsController::OnDestroy() {
    // Only the registered controller clears the slot, so the end of a second one does not hide the
    // live one from Current.
    if (Current() == this) platform::Engine::Current().SetInstance<CraftStatisticsController>(nullptr);
}

void CraftStatisticsController::Subscribe() {
    if (framework::EventManager* bus = GetEventManager()) {
        bus->Subscribe<ItemCraftedEvent>(this, &CraftStatisticsController::OnItemCrafted);
        bus->Subscribe<UpgradeCraftEvent>(this, &CraftStatisticsController::OnWorkbenchUpgraded);
    }
}

void CraftStatisticsController::Unsubscribe() {
    if (framework::EventManager* bus = GetEventManager()) {
        bus->Unsubscribe<ItemCraftedEvent>(this, &CraftStatisticsController::OnItemCrafted);
        bus->Unsubscribe<UpgradeCraftEvent>(this, &CraftStatisticsController::OnWorkbenchUpgraded);
    }
}

void CraftStatisticsController::Initialize() {
    const WorkbenchesModel* workbenches = GetModel() ? GetModel()->Workbenches() : nullptr;
    // Without a model or its workbenches the level stays 0 until an upgrade event raises it.
    if (!workbenches) return;
    for (const auto& [id, record] : workbenches->Data().WorkbenchData)
        highestLevel_ = std::max(highestLevel_, record.Level);
}

void CraftStatisticsController::OnItemCrafted(const ItemCraftedEvent& event) {
    // The model enters this single craft under the bench and again under ALL_BENCHES.
    if (GetModel()) GetModel()->AddWorkbenchCrafted(event.BenchId, static_cast<std::int32_t>(event.ItemId), 1);
}

void CraftStatisticsController::OnWorkbenchUpgraded(const UpgradeCraftEvent& event) {
    // Taking the maximum keeps the value from falling: with 3 held, an upgrade of another bench to
    // 2 leaves 3.
    highestLevel_ = std::max(highestLevel_, event.CraftLevel);
}

std::int32_t CraftStatisticsController::GetWorkbenchLevel(const std::string& workbenchId) const {
    if (IsBlank(workbenchId)) {
        platform::Log::Error("Null or Empty: workbenchId", this);
        return highestLevel_;
    }
    const WorkbenchesModel* workbenches = GetModel() ? GetModel()->Workbenches() : nullptr;
    std::int32_t level = 0;
    if (!workbenches) return level;
    // The table's key is not the craft id and several records may share one, so the whole table is
    // scanned: levels 1 and 3 under the same craft id give 3.
    for (const auto& [id, record] : workbenches->Data().WorkbenchData)
        if (record.CraftId == workbenchId) level = std::max(level, record.Level);
    return level;
}

} // namespace game
