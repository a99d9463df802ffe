// The forest location run headless with a touch on the HUD's movement stick
// (once the loading fade has gone): dragging the stick to the right walks the
// character east, and letting go stops it.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "app/GameRun.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "screens/hud/MovementJoystick.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using platform::Vector3;

// The script waits 90 frames in the scene, drags for 60, then leaves 30 frames after the release
// before it quits. The test's callback samples the player's position and the stick's pressed state
// through all of these phases, and the checks afterwards compare the first, last and near-last
// samples. Changing a wait or the drag length shifts what those samples stand for.
constexpr const char* kDragTheStickEast =
    "{\"waitScene\": \"Level02\", \"timeout\": 120}\n"
    "{\"wait\": 90}\n"
    "{\"drag\": \"Background\", \"by\": [150, 0], \"frames\": 60}\n"
    "{\"wait\": 30}\n"
    "{\"quit\": true}\n";

TEST(Level02Stick, DraggingTheHudStickWalksTheCharacterAndLettingGoStopsIt) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data, scripts;
    const auto script = scripts.Path() / "stick.jsonl";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before the game opens it.
    std::ofstream(script) << kDragTheStickEast;

    hollowfield::AppOptions options = apptest::Level02Options();
    options.play = script;
    std::optional<Vector3> start, last;
    std::vector<float> xs;
    int pressedFrames = 0;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        if (platform::SceneManager::GetActiveScene().name != "Level02") return;
        const auto* player = game::PlayerMainCharacterController::Instance();
        if (!player) return;
        last = player->GetTransform().Position();
        for (auto* stick : platform::FindObjectsOfType<game::hud::MovementJoystick>(true))
            if (stick->IsPressed()) ++pressedFrames;
        // Taken once, from the value set just above, so the start is where the character stood
        // before the drag.
        if (!start) start = last;
        xs.push_back(last->x);
    });
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(start && last);
    // Half of the 60 dragged frames is enough, which leaves room for frames where the press is not
    // yet or no longer seen.
    EXPECT_GT(pressedFrames, 30) << "the touch held the stick";
    EXPECT_GT(last->x - start->x, 1.0f) << "the character walked east";
    EXPECT_NEAR(last->z, start->z, 0.5f);
    // Guards the index below: with fewer than ten samples the unsigned subtraction would wrap
    // round and read outside the vector.
    ASSERT_GT(xs.size(), 20u);
    // Compares the last sample with the one nine before it, well inside the 30 frames that follow
    // the release.
    EXPECT_NEAR(xs.back(), xs[xs.size() - 10], 0.05f) << "after the release the character stands";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

}  // namespace
