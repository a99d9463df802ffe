// The forest's HUD over a played run: the hungry hero speaks, eats a tin of
// beans from the bag (the hunger label rises with the meal), a walker's strike lowers the health bar, and the
// targeted walker's bar shows its name. The labels, fills and active icons are
// read on every frame and checked step by step.
#include <gtest/gtest.h>

#include <string>

#include "app/GameRun.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/items/InventoryManager.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/effects/RadiationEffectIcon.h"
#include "screens/hud/enemy/EnemyHealthBar.h"
#include "screens/hud/stats/PlayerStatsHud.h"
#include "screens/hud/toasts/InnerMonologueHud.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace level02hudplaytest {
namespace {

constexpr float kHungry = 15;
constexpr std::uint32_t kCannedBeans = 5;

TEST(Level02HudPlay, HungerAStrikeAndATargetShowOnTheHudStepByStep) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = apptest::Level02Options();
    options.play = std::string(HF_TEST_DATA_DIR) + "/player/Level02HudSteps.play";

    bool prepared = false;
    std::string spoken;            // the monologue once the hero went hungry
    std::string hungerShown;       // the hunger label once the hero went hungry
    std::string hungerAfterMeal;   // the hunger label once the beans were eaten
    std::uint32_t beansLeft = 1;
    int framesSinceMeal = 0;
    std::string healthAfterStrike; // the health label once a strike landed
    float healthFill = 1;
    std::string targetName;        // the first enemy bar shown
    bool radiationIconShown = false;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        if (platform::SceneManager::GetActiveScene().name != "Level02") return;
        game::GameManager* manager = game::GameManager::Instance();
        auto* panel = platform::FindObjectOfType<game::hud::PlayerStatsHud>();
        auto* voice = platform::FindObjectOfType<game::hud::InnerMonologueHud>();
        auto* inventory = game::InventoryManager::Current();
        if (!manager || !panel || !voice || !inventory) return;
        if (!prepared) {
            // Hungry, unhurt and clean.
            manager->Stats().SetHp(100, true);
            manager->Stats().SetRadiation(0, true);
            manager->Stats().SetFood(kHungry, true);
            // Beans also restore energy, and food that does is eaten only
            // below full energy.
            manager->Energy().SpendEnergy(50, true, "test");
            // One tin of beans, the bag's only item, so it lies in the first slot.
            EXPECT_TRUE(inventory->AddItem(kCannedBeans, "test", 1));
            prepared = true;
        }
        if (spoken.empty() && voice->monologueLabel) spoken = voice->monologueLabel->GetText();
        if (hungerShown.empty() && panel->hungerLabel) hungerShown = panel->hungerLabel->GetText();
        beansLeft = inventory->GetItemCount(kCannedBeans, false);
        // The label is read a few frames after the meal, once the panel repainted.
        if (beansLeft == 0 && ++framesSinceMeal == 5 && panel->hungerLabel) hungerAfterMeal = panel->hungerLabel->GetText();
        if (healthAfterStrike.empty() && manager->Stats().HP() < 100 && panel->healthBar && !panel->healthBar->Filling()) {
            healthAfterStrike = panel->healthBar->valueLabel->GetText();
            healthFill = panel->healthBar->fill->FillAmount();
        }
        if (targetName.empty())
            if (auto* bar = platform::FindObjectOfType<game::hud::EnemyHealthBar>(); bar && bar->nameLabel)
                targetName = bar->nameLabel->GetText();
        if (auto* icon = platform::FindObjectOfType<game::hud::RadiationEffectIcon>(); icon && icon->Shown())
            radiationIconShown = true;
    });
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(prepared);
    EXPECT_EQ(spoken, platform::LocalizationManager::GetTranslation("UI_In_Game/Hungry_Label"))
        << "hunger below 20 makes the hero say so";
    EXPECT_EQ(hungerShown, "15");
    EXPECT_EQ(beansLeft, 0u) << "the tapped slot's Use ate the beans";
    ASSERT_FALSE(hungerAfterMeal.empty());
    EXPECT_GT(std::stoi(hungerAfterMeal), 15) << "the meal shows on the hunger label";
    ASSERT_FALSE(healthAfterStrike.empty()) << "a walker struck the player";
    EXPECT_NE(healthAfterStrike, "100/100");
    EXPECT_LT(healthFill, 1.0f) << "the health bar slid down with the label";
    EXPECT_EQ(targetName, "Walker") << "the targeted walker's bar";
    EXPECT_FALSE(radiationIconShown) << "no radiation, no radiation icon";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
} // namespace level02hudplaytest
