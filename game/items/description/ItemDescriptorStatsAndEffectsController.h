#pragma once
// The "StatsAndEffects" tab: always has content; shown, it raises OnShowWindow
// with the definition and its effect keys (the first row of its id split at
// ";", empty parts kept; none without a row or with empty keys); another tab
// chosen, OnShowWindow(null, none).

#include <optional>
#include <string>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/items/description/IItemDescriptorController.h"
#include "game/items/description/ItemDescriptorStatsAndEffectsModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ItemDescriptorStatsAndEffectsController : public framework::SceneController<ItemDescriptorStatsAndEffectsModel>,
                                                public IItemDescriptorController {
    HF_TYPE_BODY(ItemDescriptorStatsAndEffectsController)
public:
    static constexpr const char* kTabId = "StatsAndEffects";

    platform::Event<const IItemBase*, const std::optional<std::vector<std::string>>&> OnShowWindow{
        platform::EventErrorPolicy::LogAndContinue};

    std::string TabId() const override { return kTabId; }
    bool HasContent(const IItemBase&) override { return true; }
    void ShowTab(const IItemBase* definition, const std::string& chosenTabId) override;

    static std::vector<std::string> SplitKeys(const std::string& keys);
};
HF_TYPE(ItemDescriptorStatsAndEffectsController, "Survival.Description.ItemDescriptorStatsAndEffectsController",
        HF_BASES(framework::SceneController<ItemDescriptorStatsAndEffectsModel>), .module = "Game")

}  // namespace game
