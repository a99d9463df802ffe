#include "game/core/statistics/WorkbenchesController.h"

#include "framework/events/EventManager.h"
#include "game/core/events/CraftEvents.h"
#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(game::WorkbenchesData);

namespace game {

void WorkbenchesController::Subscribe() {
    if (GetEventManager())
        GetEventManager()->Subscribe<UpgradeCraftEvent>(this, &WorkbenchesController::OnWorkbenchUpgraded);
}

void WorkbenchesController::Unsubscribe() {
    if (GetEventManager())
        GetEventManager()->Unsubscribe<UpgradeCraftEvent>(this, &WorkbenchesController::OnWorkbenchUpgraded);
}

void WorkbenchesController::OnWorkbenchUpgraded(const UpgradeCraftEvent& event) {
    if (!GetModel()) return;
    WorkbenchRecord& record = GetModel()->RecordOf(event.Id);
    record.CraftId = event.CraftId;
    record.Level = event.CraftLevel;
}

} // namespace game
