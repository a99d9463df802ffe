// The location HUD's use button on the shipped old mill: its icon is a blank
// key cap, so the button writes the use key's letter on it; the letter sits
// inside the icon and is shown whenever the icon is that key cap.

#include <gtest/gtest.h>

#include <string>

#include "app/GameRun.h"
#include "game/locations/hud/LocationSceneController.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

TEST(InteractionKey, TheUseButtonsKeyCapCarriesTheUseKeysLetter) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = apptest::SceneOptions("Level01");
    options.frames = 20;
    int keyCapFrames = 0;
    ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                  if (platform::SceneManager::GetActiveScene().name != "Level01") return;
                  game::LocationSceneController* hud = game::LocationSceneController::Instance();
                  if (!hud) return;
                  platform::Image* icon = hud->InteractionIcon.Get();
                  platform::Text* key = hud->InteractionKey.Get();
                  ASSERT_NE(icon, nullptr);
                  ASSERT_NE(key, nullptr) << "the use button has no letter for its key cap";
                  const bool keyCap = icon->sprite && icon->sprite == hud->DefaultInteractionSprite;
                  EXPECT_EQ(key->IsActiveAndEnabled(), keyCap && icon->IsActiveAndEnabled());
                  if (!keyCap) return;
                  ++keyCapFrames;
                  EXPECT_EQ(key->GetText(), "E");
                  // Corners 0 and 2: lower left and upper right.
                  const auto inner = key->GetComponent<platform::RectTransform>()->GetWorldCorners();
                  const auto outer = icon->GetComponent<platform::RectTransform>()->GetWorldCorners();
                  EXPECT_TRUE(inner[0].x >= outer[0].x && inner[2].x <= outer[2].x && inner[0].y >= outer[0].y &&
                              inner[2].y <= outer[2].y)
                      << "the letter lies outside the key cap";
              }),
              0);
    EXPECT_GT(keyCapFrames, 0) << "the use button never showed its key cap";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

}  // namespace
