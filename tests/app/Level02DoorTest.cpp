// The forest run headless twice on one data folder: the first run walks to
// the tool shed with the shipped script and opens its plank door with one E
// press (the door opens a second later) and quits; the second run finds the
// door restored open, and the way into the shed clear for the bots.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/GameRun.h"
#include "game/locations/doors/DoorObject.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

// Runs the forest twice over the same data folder to show that an opened door survives a restart.
// The first run records when the door is used and when it opens, the second reads the state the
// save gives back, and in both a path query tells whether the doorway can be walked. Both
// callbacks reach the door through PlankDoor, which holds them off until the save has loaded.
// Count then tells a door that opened from one restored open by the number of matching log
// messages.
int Count(const std::vector<platform::LogEntry>& entries, std::string_view text) {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const platform::LogEntry& e) {
        return e.message.find(text) != std::string::npos;
    }));
}

game::DoorObject* PlankDoor() {
    if (platform::SceneManager::GetActiveScene().name != "Level02") return nullptr;
    auto* saves = game::LocationSaveManager::Instance();
    // Before the save is loaded the door could still show its initial state, and the callers keep
    // their first reading for good.
    if (!saves || !saves->IsLoaded()) return nullptr;
    for (game::DoorObject* door : platform::FindObjectsOfType<game::DoorObject>(true))
        if (door->uniqueName == "PlankDoor_1") return door;
    return nullptr;
}

bool PathIntoTheShed() {
    platform::NavMeshPath path;
    // The two points lie on one line at z -8.5, from x 11 to x 17, so the straight way leads
    // through the doorway.
    platform::NavMesh::CalculatePath({11, 0, -8.5f}, {17, 0, -8.5f}, platform::NavMesh::AllAreas, path);
    // A partial path, one that stops short of the goal, counts as no way in.
    return path.status == platform::NavMeshPathStatus::PathComplete;
}

TEST(Level02Door, OnePressOpensThePlankDoorAndARevisitFindsItOpen) {
    // Declared outside the inner block so the save outlives the first run, while that run's log
    // ends with the block and cannot add its "opened" line to the second run's counts.
    platform::testing::TemporaryFolder data;
    {
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        hollowfield::AppOptions options = apptest::Level02Options();
        options.play = std::string(HF_TEST_DATA_DIR) + "/locations/Level02OpenThePlankDoor.play";
        std::optional<bool> shutAtFirst;
        std::optional<float> usedAt;
        std::optional<float> openedAt;
        platform::Vector3 playerAt;
        const int code = hollowfield::RunGame(options, data.Path(), [&] {
            game::DoorObject* door = PlankDoor();
            if (!door) return;
            // Queried once, on the first call that finds the door, before the script has walked
            // the player over to it.
            if (!shutAtFirst) shutAtFirst = !PathIntoTheShed();
            // Use and opening are timed apart, each on the first call that sees it, so their
            // difference is the door's delay.
            if (!usedAt && door->InteractCount() > 0) usedAt = platform::Time::time();
            if (!openedAt && door->IsOpen()) openedAt = platform::Time::time();
            if (auto* player = game::PlayerMainCharacterController::Instance()) playerAt = player->GetTransform().Position();
        });
        ASSERT_EQ(code, 0);
        EXPECT_EQ(shutAtFirst, std::optional<bool>(true)) << "no way into the shut shed";
        ASSERT_TRUE(usedAt.has_value()) << "the press used the door; the player stood at " << playerAt.x << ", "
                                        << playerAt.z;
        ASSERT_TRUE(openedAt.has_value());
        // A use seen at 12.40 and an opening at 13.45 differ by 1.05 and pass; a door opening in
        // the same frame as the press gives 0 and fails.
        EXPECT_NEAR(*openedAt - *usedAt, 1.0f, 0.1f) << "a second later";
        const auto entries = log.Entries();
        EXPECT_EQ(Count(entries, "Use PlankDoor: count 1"), 1);
        EXPECT_EQ(Count(entries, "[Doors] PlankDoor_1 opened"), 1);
        for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    }

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    hollowfield::AppOptions options = apptest::Level02Options();
    options.frames = 10;
    std::optional<bool> open;
    std::optional<bool> clear;
    ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                  game::DoorObject* door = PlankDoor();
                  // One reading is enough: once open holds a value, true or false, later calls
                  // leave it alone.
                  if (!door || open) return;
                  // The flag and the object's tag have to agree, so a restore that sets just one
                  // of them fails.
                  open = door->IsOpen() && door->GetGameObject().CompareTag("DoorOpen");
                  clear = PathIntoTheShed();
              }),
              0);
    // Comparing with a filled optional also fails when the door was not found at all, as an empty
    // optional equals neither true nor false.
    EXPECT_EQ(open, std::optional<bool>(true));
    EXPECT_EQ(clear, std::optional<bool>(true)) << "bots path through the open door";
    const auto entries = log.Entries();
    EXPECT_EQ(Count(entries, "[Doors] PlankDoor_1 restored open"), 1);
    EXPECT_EQ(Count(entries, "[Doors] PlankDoor_1 opened"), 0) << "restored silently";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
