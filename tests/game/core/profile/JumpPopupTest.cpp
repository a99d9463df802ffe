// The jump-in animation of the home screen's name popup panel: a close during
// a running open leaves from the resting place, and without a fade graphic
// only the position moves.

#include <gtest/gtest.h>

#include <memory>

#include "game/core/manager/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "screens/hud/popups/JumpPopupAnimator.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

// Adding 0.5 before the cast rounds to the nearest whole frame: 9.6 frames become 10 instead of 9.
void Seconds(BootedGame& game, float seconds) {
    game.Engine().StepFrames(static_cast<int>(seconds / platform::Engine::kDefaultDelta + 0.5f));
}

TEST(JumpPopup, ACloseDuringTheOpenLeavesFromTheRestingPlace) {
    // Declared before the game, so the folder outlives it.
    platform::testing::TemporaryFolder data;
    BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    platform::SceneManager::LoadScene("HomeLocation");
    // Waits for both the active scene and its manager, as the search for the panel below needs the
    // loaded home.
    ASSERT_TRUE(game.Engine().RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation" && game::GameManager::Instance(); },
        120));
    game.Engine().StepFrames(30);
    game::hud::JumpPopupAnimator* namePanel = nullptr;
    for (auto* animator : platform::FindObjectsOfType<game::hud::JumpPopupAnimator>(true))
        if (animator->GetGameObject().Name() == "NamePopup") namePanel = animator;
    ASSERT_NE(namePanel, nullptr) << "the name popup's panel jumps in";
    game::hud::JumpPopupAnimator& jump = *namePanel;
    // The colour check further down holds only for an animator without a fade graphic.
    ASSERT_EQ(jump.FadeGraphic.Get(), nullptr);
    platform::GameObject& panel = jump.GetGameObject();
    panel.SetActive(true);
    auto* rect = panel.GetComponent<platform::RectTransform>();
    auto* image = panel.GetComponent<platform::Image>();
    ASSERT_TRUE(rect && image);
    const platform::Color color = image->GetColor();

    const platform::Vector2 start = jump.StartPoint();
    ASSERT_LT(start.y, 0.0f) << "an upward jump starts one screen below";
    int opened = 0, closed = 0;
    jump.Open([&] { ++opened; });
    // Open places the panel at the start point immediately, before a frame has run.
    EXPECT_EQ(rect->AnchoredPosition().x, start.x);
    EXPECT_EQ(rect->AnchoredPosition().y, start.y);
    Seconds(game, jump.Duration / 2);
    // If the panel were already at rest here, the check after Close could not tell a snap to 0
    // from no movement.
    ASSERT_NE(rect->AnchoredPosition().y, 0.0f) << "mid-jump";

    jump.Close([&] { ++closed; });
    EXPECT_EQ(rect->AnchoredPosition().x, 0.0f);
    EXPECT_EQ(rect->AnchoredPosition().y, 0.0f) << "the close starts from the resting place";
    // The extra half second lets the animation and its callback finish beyond the nominal
    // duration.
    Seconds(game, jump.Duration + 0.5f);
    EXPECT_EQ(rect->AnchoredPosition().x, start.x);
    EXPECT_EQ(rect->AnchoredPosition().y, start.y);
    EXPECT_EQ(closed, 1);
    // The interrupted open drops its callback altogether; it is not delivered late when the close
    // ends.
    EXPECT_EQ(opened, 0) << "the open was cut short";
    EXPECT_EQ(image->GetColor(), color) << "no fade graphic: only the position moves";

    // Opening again shows that the cut-off run left nothing behind that blocks a full one.
    jump.Open([&] { ++opened; });
    Seconds(game, jump.Duration + 0.5f);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(rect->AnchoredPosition().y, 0.0f);
    ExpectNoErrors(game.log);
}

}  // namespace
}  // namespace gametest
