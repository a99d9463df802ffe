// A walker's blow on the player in the shipped forest: the player hears it,
// sees the health lost as a number over the character and reads it off the
// HUD's health.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/hud/FloatingTextController.h"
#include "game/player/hud/FloatingTextMy.h"
#include "platform/audio/AudioLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/stats/PlayerStatsHud.h"
#include "screens/hud/stats/StatBarView.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Runs the forest level for 600 frames and lets a walker strike the player without any scripted
// input from the test. The callback waits for the level, the manager and the player, then gathers
// the health, the floating texts, the bar's reading and the hurt sounds. The health readings come
// first in the checks, because without a loss the sound, the number and the bar would prove
// nothing.
TEST(DamageTaken, AWalkersBlowSoundsShowsTheHealthLostAndLowersTheHud) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = apptest::Level02Options();
    options.frames = 600;
    // Both start outside the expected readings: -1 marks that no health was read yet, and 1000
    // gives way to the first lower value.
    float firstHp = -1, lowestHp = 1000;
    std::vector<std::string> shown;  // every floating text up over the character
    int hurtSounds = 0;
    float barShows = -1;  // the HUD health bar's reading at the end
    ASSERT_EQ(hollowfield::RunGame(options, data.Path(),
                                   [&] {
                                       if (platform::SceneManager::GetActiveScene().name != "Level02") return;
                                       auto* manager = game::GameManager::Instance();
                                       if (!manager || !game::PlayerMainCharacterController::Instance()) return;
                                       const float hp = manager->Stats().HP();
                                       if (firstHp < 0) firstHp = hp;
                                       lowestHp = std::min(lowestHp, hp);
                                       if (auto* texts = game::FloatingTextController::Instance())
                                           for (const auto& item : texts->Pool())
                                               if (item && item.Get()->GetGameObject().ActiveSelf() && item.Get()->text) {
                                                   const std::string t = item.Get()->text.Get()->GetText();
                                                   // A text stays up for many frames and is noted once
                                                   // as long as it was the last one added. With two
                                                   // texts up together, entries can repeat.
                                                   if (shown.empty() || shown.back() != t) shown.push_back(t);
                                               }
                                       for (auto* hud : platform::FindObjectsOfType<game::hud::PlayerStatsHud>())
                                           if (hud->healthBar) barShows = hud->healthBar.Get()->LastValue();
                                       // The whole event list is counted afresh on each call;
                                       // without the reset, earlier sounds would be added again
                                       // every time.
                                       hurtSounds = 0;
                                       for (const auto& event : platform::AudioLog::Events())
                                           if (event.clip == "PlayerHurt") ++hurtSounds;
                                   }),
              0);
    ASSERT_GT(firstHp, 0);
    ASSERT_LT(lowestHp, firstHp) << "the walker strikes the player within ten seconds";
    // Compares the bar's last reading with the lowest health, so it also needs the health not to
    // have risen again by the end.
    EXPECT_FLOAT_EQ(barShows, lowestHp) << "the HUD's health bar follows the blows";
    EXPECT_GE(hurtSounds, 1) << "a blow on the player sounds";

    bool lossShown = false;
    // Searching backwards from position 0 can match only at the start, so "- 5" counts as a loss
    // and "5 - 2" does not.
    for (const auto& t : shown) lossShown = lossShown || t.rfind("- ", 0) == 0;
    EXPECT_TRUE(lossShown) << "the health lost floats over the character; shown: " << shown.size();
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
