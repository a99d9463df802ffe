// The forest's HUD over a played run: the hungry hero speaks, the bag opens
// and closes over the HUD, a walker's strike lowers the health bar, and the
// targeted walker's bar shows its name. The labels, fills and active icons are
// read on every frame and checked step by step.
#include <gtest/gtest.h>

#include <string>

#include "app/GameRun.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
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

namespace level02hudplaytest {
namespace {

constexpr float kHungry = 15;

TEST(Level02HudPlay, HungerAStrikeAndATargetShowOnTheHudStepByStep) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = apptest::Level02Options();
    options.play = HF_TEST_DATA_DIR "/player/Level02HudSteps.play";

    bool prepared = false;
    std::string spoken;            // the monologue once the hero went hungry
    std::string hungerShown;       // the hunger label once the hero went hungry
    std::string healthAfterStrike; // the health label once a strike landed
    float healthFill = 1;
    std::string targetName;        // the first enemy bar shown
    bool radiationIconShown = false;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        if (platform::SceneManager::GetActiveScene().name != "Level02") return;
        game::GameManager* manager = game::GameManager::Instance();
        auto* panel = platform::FindObjectOfType<game::hud::PlayerStatsHud>();
        auto* voice = platform::FindObjectOfType<game::hud::InnerMonologueHud>();
        if (!manager || !panel || !voice) return;
        if (!prepared) {
            // Hungry, unhurt and clean.
            manager->Stats().SetHp(100, true);
            manager->Stats().SetRadiation(0, true);
            manager->Stats().SetFood(kHungry, true);
            prepared = true;
        }
        if (spoken.empty() && voice->monologueLabel) spoken = voice->monologueLabel->GetText();
        if (hungerShown.empty() && panel->hungerLabel) hungerShown = panel->hungerLabel->GetText();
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
    ASSERT_FALSE(healthAfterStrike.empty()) << "a walker struck the player";
    EXPECT_NE(healthAfterStrike, "100/100");
    EXPECT_LT(healthFill, 1.0f) << "the health bar slid down with the label";
    EXPECT_EQ(targetName, "Walker") << "the targeted walker's bar";
    EXPECT_FALSE(radiationIconShown) << "no radiation, no radiation icon";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
} // namespace level02hudplaytest
