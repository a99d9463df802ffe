#pragma once
// What a shop cell shows of its lot's reward, read on the cell's own objects
// (the window may be closed): "rewards" for the reward list, or the box's name
// and the start of its chances ("Lootbox Golden | Chances:") for a loot box.

#include <string>

#include "framework/views/UIContainer.h"
#include "game/monetisation/rewards/views/AbstractRewardsUIElement.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Text.h"
#include "screens/lootbox/LootboxRareChancesView.h"
#include "screens/lootbox/LootboxTitleView.h"

namespace shoptest {

inline std::string RewardShown(framework::UIContainer& cell) {
    auto* name = cell.FindPanel<game::lootbox::LootboxTitleView>();
    auto* chances = cell.FindPanel<game::lootbox::LootboxRareChancesView>();
    auto* rewards = cell.FindPanel<game::AbstractRewardsUIElement>();
    if (!name || !chances || !rewards) return "a panel is missing";
    const bool box = name->GetGameObject().ActiveSelf();
    if (box != chances->GetGameObject().ActiveSelf()) return "the box's name and chances differ";
    if (box == rewards->GetGameObject().ActiveSelf())
        return std::string("box and reward list both ") + (box ? "shown" : "hidden");
    if (!box) return "rewards";
    return name->title->text + " | " + chances->text->text.substr(0, chances->text->text.find(':') + 1);
}

}  // namespace shoptest
