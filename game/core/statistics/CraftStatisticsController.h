#pragma once
// Counts each ItemCraftedEvent once under its workbench (saved and session
// copies) and answers the workbench levels quest tasks ask for. It keeps the
// highest level of any workbench: the largest stored level when it
// initialises, raised by every UpgradeCraftEvent. A scene controller on the
// game core's object.

#include <cstdint>
#include <string>

#include "framework/controllers/SceneController.h"
#include "game/core/statistics/CraftStatisticsModel.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct ItemCraftedEvent;
struct UpgradeCraftEvent;

class CraftStatisticsController final : public framework::SceneController<CraftStatisticsModel> {
    HF_TYPE_BODY(CraftStatisticsController)
public:
    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;

    // The largest level among the workbenches of this craft id (ordinal
    // comparison), 0 when none; an empty or blank id logs
    // "Null or Empty: workbenchId" and answers the highest level of any.
    std::int32_t GetWorkbenchLevel(const std::string& workbenchId) const;
    std::int32_t HighestLevel() const { return highestLevel_; }

    // The live controller (the one on the game core's object), or null.
    static CraftStatisticsController* Current();

    void OnItemCrafted(const ItemCraftedEvent& event);
    void OnWorkbenchUpgraded(const UpgradeCraftEvent& event);

protected:
    void OnCreated() override;
    void OnDisabled() override {}

public:
    void OnDestroy() override;

private:
    std::int32_t highestLevel_ = 0;
};
HF_TYPE(CraftStatisticsController, "Survival.Crafting.Statistics.CraftStatisticsController",
        HF_BASES(framework::SceneController<CraftStatisticsModel>), .module = "Game")

} // namespace game
