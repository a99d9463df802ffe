#pragma once
// One round of a recipe pressed in the shipped blueprints window, as the player
// does: the window opens, the recipe's row and Craft are pressed, the round
// runs and the window closes again.

#include <cstdint>

#include <gtest/gtest.h>

#include "platform/ui/widgets/Button.h"
#include "screens/crafting/blueprints/BlueprintsWindow.h"
#include "screens/crafting/standard/InventoryCraftingBlueprintUI.h"
#include "tests/game/BootedGame.h"
#include "ui/windows/UIWindow.h"

namespace craftingtest {

inline void CraftFromWindow(gametest::BootedGame& game, std::int32_t blueprint) {
    game::BlueprintsWindow* window = game::BlueprintsWindow::Instance();
    ASSERT_NE(window, nullptr);
    window->Window()->Show();
    game.Engine().Step();
    game::InventoryCraftingBlueprintUI* row = nullptr;
    for (auto* candidate : window->Rows())
        if (candidate->Blueprint() && candidate->Blueprint()->BlueprintId == blueprint) row = candidate;
    ASSERT_NE(row, nullptr) << "blueprint " << blueprint << " is listed";
    row->button->onClick.Invoke();
    window->CraftButton->onClick.Invoke();
    game.Engine().StepFrames(20, 0.25f);
    window->Window()->Hide();
    game.Engine().Step();
}

} // namespace craftingtest
