#pragma once
// The shipped game started on a fresh data folder and run until the home is
// up with its bag screens and inventory: the start of the tests that drive the
// bag as a player does.

#include <optional>

#include <gtest/gtest.h>

#include "game/items/InventoryManager.h"
#include "game/locations/root/LocationSettings.h"
#include "platform/engine/SceneManager.h"
#include "screens/inventory/InventoryUIManager.h"
#include "tests/game/BootedGame.h"
#include "tests/screens/hud/tutorial/SeenBagMiniTutorial.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/screens/inventory/BagInput.h"

namespace inventorytest {

class ShippedHomeWithBag : public ::testing::Test {
protected:
    void SetUp() override {
        game_.emplace(data.Path());
        ASSERT_TRUE(game_->StartUp(true));
        ASSERT_TRUE(game_->Engine().RunUntil(
            [] {
                return platform::SceneManager::GetActiveScene().name == "HomeLocation" &&
                       game::LocationSettings::Instance() && game::inventory::InventoryUIManager::instance() &&
                       game::InventoryManager::Current();
            },
            600));
        gametest::SeenBagMiniTutorial();
        Step(10);
    }
    void Step(int frames) { game_->Engine().StepFrames(frames); }
    StepFrames Stepper() {
        return [this](int frames) { Step(frames); };
    }
    gametest::BootedGame& Game() { return *game_; }

    platform::testing::TemporaryFolder data;

private:
    std::optional<gametest::BootedGame> game_;
};

} // namespace inventorytest
