#pragma once
// Keeps the level of each upgraded workbench: on UpgradeCraftEvent the record
// of the event's instance id takes its craft id and level. A scene controller
// on the game core's object.

#include "framework/controllers/SceneController.h"
#include "game/core/statistics/WorkbenchesModel.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct UpgradeCraftEvent;

class WorkbenchesController final : public framework::SceneController<WorkbenchesModel> {
    HF_TYPE_BODY(WorkbenchesController)
public:
    void Subscribe() override;
    void Unsubscribe() override;

    void OnWorkbenchUpgraded(const UpgradeCraftEvent& event);
};
HF_TYPE(WorkbenchesController, "Survival.Crafting.Statistics.WorkbenchesController",
        HF_BASES(framework::SceneController<WorkbenchesModel>), .module = "Game")

} // namespace game
