// The quest pointer on the shipped forest: it follows the player and turns,
// by its yaw only, to the nearest marker of the running listed quest's key,
// hides without a target or a listed quest, and clears its distance check
// for good once the player comes within the react distance.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/GameCore.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/targets/QuestTargetController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/hud/QuestTargetView.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/screens/inventory/Level02Game.h"

namespace {

using game::hud::QuestTargetView;

// Runs the quest pointer inside a booted game, moves markers around the player and reads back the
// pointer's key, target, angles and visibility. SetUp enters the level and gathers the three
// marker transforms. The tests that need a target call RunZombieHunt before PlaceMarkers, because
// the pointer has a key only while a quest from its list runs. After moving or switching markers
// they step a frame before reading the pointer.
constexpr std::int64_t kKillZombiesQuest = 8;

class ShippedQuestPointer : public ::testing::Test {
protected:
    void SetUp() override {
        // The game is built before the first assertion because GoogleTest still calls TearDown
        // when SetUp fails, and TearDown dereferences it.
        game_ = std::make_unique<gametest::BootedGame>(data_.Path());
        ASSERT_TRUE(inventorytest::EnterLevel02(*game_));
        // Found while active: a switched-off marker is not found by name.
        for (int i = 1; i <= 3; ++i) {
            platform::GameObject* marker = platform::GameObject::Find("ZombieTarget" + std::to_string(i));
            ASSERT_NE(marker, nullptr) << i;
            markers_.push_back(&marker->GetTransform());
        }
    }
    void TearDown() override {
        // The log belongs to the game, so it is read before the reset. The marker pointers also
        // refer to objects of that game and must not be used after it.
        gametest::ExpectNoErrors(game_->log);
        game_.reset();
    }
    void Step(int frames = 1) { game_->Engine().StepFrames(frames); }
    static QuestTargetView& Pointer() {
        return *platform::GameObject::Find("QuestPointer")->GetComponent<QuestTargetView>();
    }
    // Hiding switches off the look object, not the pointer's own object, so Pointer() can still
    // find the pointer by name while this returns false.
    static bool LookShown() { return Pointer().look.Get()->ActiveSelf(); }
    // Markers are numbered from 1 as in their scene names, so Marker(1) is markers_[0]. The index
    // is not checked and must stay within 1 to 3.
    platform::Transform& Marker(int i) { return *markers_[static_cast<std::size_t>(i - 1)]; }
    static platform::Vector3 PlayerAt() { return game::PlayerMainCharacterController::Instance()->GetTransform().Position(); }
    static game::QuestManager& Quests() { return *game::GameCore::Instance()->FindManager<game::QuestManager>(); }
    // Finishes and collects the running quests until the zombie hunt runs.
    bool RunZombieHunt() {
        // The limit of 60 rounds turns a quest chain that never reaches the hunt into a false
        // result instead of an endless loop.
        for (int round = 0; round < 60 && !Quests().IsQuestInProgress(kKillZombiesQuest); ++round) {
            for (std::int64_t id : Quests().ActiveQuestIds()) {
                // The hunt may turn up among the active quests during a round. Finishing it like
                // the others would end the very quest the tests need running.
                if (id == kKillZombiesQuest) continue;
                if (game::QuestEntity* quest = Quests().GetQuest(id)) quest->OnTaskDone();
                Quests().CollectQuest(id);
            }
            Step();
        }
        return Quests().IsQuestInProgress(kKillZombiesQuest);
    }
    // Places the markers around the player: 1 and 2 at the offsets, 3 far off.
    void PlaceMarkers(platform::Vector3 first, platform::Vector3 second) {
        const platform::Vector3 at = PlayerAt();
        Marker(1).SetPosition(at + first);
        Marker(2).SetPosition(at + second);
        // At 40 units this marker is farther than the offsets the tests use, at most 10, so it is
        // never the nearest while another is active.
        Marker(3).SetPosition(at + platform::Vector3{0, 0, -40});
    }

    // Declared before the game, so it is destroyed after it and the folder outlives the game that
    // was given its path.
    platform::testing::TemporaryFolder data_;
    std::unique_ptr<gametest::BootedGame> game_;
    std::vector<platform::Transform*> markers_;
};

TEST_F(ShippedQuestPointer, TurnsByItsYawToTheNearestMarkerAndOnToTheNextWhenItGoes) {
    ASSERT_NE(game::QuestTargetController::Instance(), nullptr);
    EXPECT_EQ(Pointer().Controller(), game::QuestTargetController::Instance());
    ASSERT_TRUE(RunZombieHunt());
    EXPECT_EQ(Pointer().TargetKey(), "zombie") << "the hunt's kill task names its enemy";

    PlaceMarkers({10, 0, 0}, {0, 0, 6});
    // The tilt is set beforehand so that the x check means something: a pointer that wrote all
    // three angles would bring 20 back to 0.
    Pointer().GetTransform().SetLocalEulerAngles({20, 0, 0});
    Step();
    ASSERT_TRUE(Pointer().Shown());
    EXPECT_TRUE(LookShown());
    EXPECT_EQ(Pointer().CurrentTarget(), &Marker(2));
    platform::Vector3 angles = Pointer().GetTransform().LocalEulerAngles();
    EXPECT_NEAR(angles.x, 20, 0.1f) << "the pointer never tilts";
    EXPECT_NEAR(std::fmod(angles.y + 360.0f, 360.0f), 0, 0.5f);
    EXPECT_NEAR(angles.z, 0, 0.01f);
    const platform::Vector3 offset = Pointer().GetTransform().Position() - PlayerAt();
    EXPECT_NEAR(offset.y, Pointer().offset.y, 0.01f) << "the pointer follows the player at its offset";

    // With marker 2 gone, marker 1 at 10 units beats marker 3 at 40. It lies along +x, which is a
    // yaw of 90, while marker 2 lay along +z, a yaw of 0.
    Marker(2).GetGameObject().SetActive(false);
    Step();
    EXPECT_EQ(Pointer().CurrentTarget(), &Marker(1));
    angles = Pointer().GetTransform().LocalEulerAngles();
    EXPECT_NEAR(angles.y, 90, 0.5f);
    EXPECT_NEAR(angles.x, 20, 0.1f);
}

TEST_F(ShippedQuestPointer, HidesWithoutAMarkerOrAListedQuest) {
    ASSERT_TRUE(RunZombieHunt());
    PlaceMarkers({10, 0, 0}, {0, 0, 6});
    Step();
    ASSERT_TRUE(LookShown());

    // Marker 3 has to go as well, or the pointer would turn to it at 40 units and stay visible.
    for (int i = 1; i <= 3; ++i) Marker(i).GetGameObject().SetActive(false);
    Step();
    EXPECT_FALSE(Pointer().Shown()) << "a key with no active marker";
    EXPECT_FALSE(LookShown());
    for (int i = 1; i <= 3; ++i) Marker(i).GetGameObject().SetActive(true);
    Step();
    EXPECT_TRUE(LookShown()) << "the pointer comes back with its markers";

    // The running quest is not among the pointer's: the key is empty.
    Pointer().questIds = {9999};
    // The list was assigned directly, so the key is worked out again by an explicit call. The step
    // after it lets the look follow the new key.
    Pointer().RefreshTargetKey();
    Step();
    EXPECT_EQ(Pointer().TargetKey(), "");
    EXPECT_FALSE(LookShown());
    Pointer().questIds = {kKillZombiesQuest};
    Pointer().RefreshTargetKey();
    Step();
    EXPECT_TRUE(LookShown());
}

TEST_F(ShippedQuestPointer, ComingWithinTheReactDistanceClearsTheCheckForGood) {
    ASSERT_TRUE(RunZombieHunt());
    ASSERT_TRUE(Pointer().CheckDistanceToTarget());
    ASSERT_FLOAT_EQ(Pointer().ReactDistance(), 5);
    PlaceMarkers({10, 0, 0}, {0, 0, 6});
    Step();
    EXPECT_TRUE(Pointer().CheckDistanceToTarget()) << "6 units off is outside 5";
    PlaceMarkers({10, 0, 0}, {0, 0, 4});
    Step();
    EXPECT_FALSE(Pointer().CheckDistanceToTarget());
    // The marker is outside 5 again, so a flag worked out afresh from the current distance would
    // return to true here.
    PlaceMarkers({10, 0, 0}, {0, 0, 8});
    Step();
    EXPECT_FALSE(Pointer().CheckDistanceToTarget()) << "it stays cleared";
}

TEST_F(ShippedQuestPointer, WithoutTheHuntRunningTheShippedPointerHides) {
    // No quest is finished first, so the hunt is not running and the pointer must hide even though
    // the markers are active.
    Step(2);
    ASSERT_FALSE(Quests().IsQuestInProgress(kKillZombiesQuest)) << "a fresh game has not reached the hunt";
    EXPECT_EQ(Pointer().TargetKey(), "");
    EXPECT_FALSE(Pointer().Shown());
    EXPECT_FALSE(LookShown());
}

}  // namespace
