// The forest location run headless from the command line: the scripted stick
// walks the player's character round the wall to the spot behind it.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "app/GameRun.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using platform::Vector3;

// The route and its counterpart below are written to a script file and played in separate runs
// with fresh data folders, and the player's last position in the scene is compared with the
// expected spot. The 62 frames east and 62 frames west cancel out, so x should end near 0, while
// the 77 frames north carry the character past the wall. The counterpart shows that the wall
// really blocks the direct way, without which the detour would prove nothing.
constexpr const char* kWalkRoundTheWall =
    "// east along the wall's south side, north past its end, then west behind it\n"
    "{\"waitScene\": \"Level02\", \"timeout\": 120}\n"
    "{\"wait\": 3}\n"
    "{\"stick\": [1, 0], \"frames\": 62}\n"
    "{\"stick\": [0, 1], \"frames\": 77}\n"
    "{\"stick\": [-1, 0], \"frames\": 62}\n"
    "{\"wait\": 5}\n"
    "{\"quit\": true}\n";

// Pushes north for 150 frames, almost twice the 77 of the detour, so a character that stops short
// was held by the wall and did not merely run out of time.
constexpr const char* kStraightNorth =
    "{\"waitScene\": \"Level02\", \"timeout\": 120}\n"
    "{\"wait\": 3}\n"
    "{\"stick\": [0, 1], \"frames\": 150}\n"
    "{\"quit\": true}\n";

struct WalkCase {
    const char* name;
    const char* script;
    // Only x and z are compared with this; the height is checked against 0 for both cases.
    Vector3 expected;
};

// Straight north the wall stops the character in front of it; round the wall
// it reaches the spot behind it.
TEST(Level02Walk, TheStickWalksTheCharacterRoundTheWallToItsSpot) {
    for (const WalkCase& c : {WalkCase{"straight north, into the wall", kStraightNorth, Vector3(0, 0, 4)},
                              WalkCase{"round the wall", kWalkRoundTheWall, Vector3(0, 0, 9.5f)}}) {
        SCOPED_TRACE(c.name);
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        platform::testing::TemporaryFolder data, scripts;
        const auto script = scripts.Path() / "walk.jsonl";
        // The temporary stream closes the file at the end of the statement, before the run reads
        // it.
        std::ofstream(script) << c.script;

        hollowfield::AppOptions options = apptest::Level02Options();
        options.play = script;
        // Overwritten every frame the player is in the scene, so after the run it holds the final
        // position; it stays empty if the player never appeared.
        std::optional<Vector3> last;
        int characters = 0;
        const int code = hollowfield::RunGame(options, data.Path(), [&] {
            if (platform::SceneManager::GetActiveScene().name != "Level02") return;
            const auto* player = game::PlayerMainCharacterController::Instance();
            if (!player) return;
            last = player->GetTransform().Position();
            // Also refreshed each frame, so the check sees the count at the end, not a moment
            // during loading when it might differ.
            characters = static_cast<int>(platform::FindObjectsOfType<game::PlayerMainCharacterController>(true).size());
        });
        ASSERT_EQ(code, 0);
        ASSERT_TRUE(last.has_value()) << "the character stood in Level02";
        EXPECT_EQ(characters, 1) << "the scene's own player object gave way to the one that booted with the game";
        EXPECT_NEAR(last->x, c.expected.x, 1.0f);
        // The tolerance keeps the two outcomes apart: 4 accepts 3 to 5 and 9.5 accepts 8.5 to
        // 10.5, so stopping in front of the wall can't pass for reaching the far side.
        EXPECT_NEAR(last->z, c.expected.z, 1.0f);
        EXPECT_NEAR(last->y, 0.0f, 0.3f);
        for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    }
}

} // namespace
