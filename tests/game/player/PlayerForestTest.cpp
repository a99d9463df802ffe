// The player's other companions in the shipped forest: auto collect stopped by
// thirst, the edge indicators of tracked enemies, footsteps, a creature's
// ragdoll, the time scale and the level-up banner.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/actors/character/EnemyCharacter.h"
#include "game/actors/character/RagdollDie.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/player/audio/PlayerAudioController.h"
#include "game/player/levelup/LvlUpPopupController.h"
#include "game/player/time/TimeScaleController.h"
#include "game/player/tracking/EnemyTrackingController.h"
#include "platform/audio/AudioLog.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "screens/hud/HUDEnemyTrackingUIController.h"
#include "screens/hud/LvlUpPopupUIController.h"
#include "tests/game/player/ForestRun.h"

namespace playertest {
namespace {

using PlayerForest = ForestRun;

// The one-shots the source played since the log was cleared.
std::vector<platform::AudioEvent> OneShotsOf(const platform::AudioSource* source) {
    // Matches on the source's instance id, so sounds from other objects in the forest do not
    // count. A null source yields an empty list, and the result is a copy that later playback or
    // clearing leaves unchanged.
    std::vector<platform::AudioEvent> shots;
    for (const platform::AudioEvent& e : platform::AudioLog::Events())
        if (source && e.kind == platform::AudioEventKind::OneShot && e.sourceId == source->GetInstanceID())
            shots.push_back(e);
    return shots;
}

TEST_F(PlayerForest, ThirstEndsAutoCollectWithAnEmptyReason) {
    // Entering the forest takes a while, so the test waits until the movement controller exists
    // and the player stands idle before starting auto collect.
    ASSERT_TRUE(Game().Engine().RunUntil(
        [] { return Player().Movement() && Player().Movement()->State() == game::CharacterState::Idle; }, 120));
    Player().StartAuto();
    ASSERT_TRUE(Player().IsAutoCollectEnabled());
    // Staying on for a few steps rules out an early end for lack of work, so the stop below can be
    // put down to thirst.
    Steps(3);
    EXPECT_TRUE(Player().IsAutoCollectEnabled()) << "the forest has enough to do";
    // The stop happens inside this call: no frame is stepped before auto collect is seen to be
    // off.
    game::GameManager::Instance()->Stats().SetWater(0, true);
    EXPECT_FALSE(Player().IsAutoCollectEnabled());
    // Copied once so that both iterators belong to the same vector; only then does comparing them
    // below tell which entry came first.
    const std::vector<std::string> seen = Trail().seen;
    const auto thirst = std::find(seen.begin(), seen.end(), "Status:2");
    const auto finish = std::find(seen.begin(), seen.end(), "Auto:FINISH:");
    ASSERT_NE(thirst, seen.end());
    ASSERT_NE(finish, seen.end());
    EXPECT_LT(thirst, finish) << "the warning comes first";
    // The whole strings are compared, and nothing follows the last colon, which is how the empty
    // reason is checked.
    EXPECT_EQ(Trail().Starting("Auto:"), (std::vector<std::string>{"Auto:Start:", "Auto:FINISH:"}));
    const std::size_t warnings = Trail().Starting("Status:2").size();
    Player().StartAuto();
    EXPECT_FALSE(Player().IsAutoCollectEnabled()) << "no start without water";
    EXPECT_EQ(Trail().Starting("Status:2").size(), warnings + 1) << "the thirst says why";
    // The refused start leaves no trace of its own: the count is still the one start and one
    // finish from before.
    EXPECT_EQ(Trail().Starting("Auto:").size(), 2u);
}

// The HUD's indicators follow the controller's tracking; enemy kinds pick
// their templates, an unknown kind the first row's.
TEST_F(PlayerForest, IndicatorsComeFromPoolsByEnemyKind) {
    auto* controller = platform::FindObjectOfType<game::EnemyTrackingController>();
    auto* view = platform::FindObjectOfType<ui::HUDEnemyTrackingUIController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(controller->TrackingDistance, 30.0f);
    // Gives the controller and the view a few frames to pick up the forest's own enemies before
    // their counts are compared.
    Steps(5);
    EXPECT_EQ(view->ShownCount(), controller->Tracked().size()) << "every tracked enemy has its indicator";
    for (game::TransformPositionData* enemy : controller->Tracked())
        EXPECT_NE(view->IndicatorOf(enemy->InstanceId), nullptr);

    struct Case {
        std::int32_t type;
        const char* view;
    };
    // Type 99 stands for a kind without a row and falls back to the first one, so it shares its
    // template and its pool with type 1.
    const Case cases[] = {{1, "ZombieIndicator"}, {2, "DogIndicator"}, {3, "ArmouredIndicator"}, {99, "ZombieIndicator"}};
    platform::Transform& somewhere = Player().GetTransform();
    // Decremented before use, so the four cases take the ids -101 to -108 and no two made-up
    // enemies are confused with each other.
    int id = -100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(controller->GetViewId(c.type), c.view);
        game::TransformPositionData first(somewhere, --id, c.type);
        controller->TrackingStarted(first);
        game::markers::HUDIndicatorView* shown = view->IndicatorOf(first.InstanceId);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Key, c.view);
        EXPECT_TRUE(shown->GetGameObject().ActiveSelf());
        // Counted while the view is in use, so returning it must raise the number by exactly one.
        const std::size_t pooled = view->PooledCount(c.view);
        controller->TrackingStopped(first);
        EXPECT_EQ(view->IndicatorOf(first.InstanceId), nullptr);
        EXPECT_FALSE(shown->GetGameObject().ActiveSelf());
        EXPECT_EQ(view->PooledCount(c.view), pooled + 1) << "back in its pool";
        // A new id of the same kind must receive the very object just released. If the pool
        // already held others, this also requires the latest one returned to be the first handed
        // out.
        game::TransformPositionData second(somewhere, --id, c.type);
        controller->TrackingStarted(second);
        EXPECT_EQ(view->IndicatorOf(second.InstanceId), shown) << "the released view is taken again";
        controller->TrackingStopped(second);
    }
    gametest::ExpectNoErrors(Game().log);
}

TEST_F(PlayerForest, FootstepsOfTheFieldInTurnAndGated) {
    auto* steps = Player().GetComponent<game::PlayerAudioController>();
    ASSERT_NE(steps, nullptr);
    ASSERT_TRUE(Game().Engine().RunUntil([&] { return steps->Preloaded(); }, 120));
    ASSERT_NE(steps->CurrentSet(), nullptr);
    EXPECT_EQ(steps->CurrentSet()->name, "Field");
    // Lets the player settle, then the log is cleared, so the counts below cover only the steps
    // triggered by hand.
    Steps(10);
    platform::AudioLog::Clear();
    const platform::AudioSource* source = steps->audioSource.Get();
    ASSERT_NE(source, nullptr) << "the player's own source";
    auto played = [source] {
        std::vector<std::string> clips;
        for (const platform::AudioEvent& e : OneShotsOf(source)) clips.push_back(e.clip);
        return clips;
    };
    // The gate runs from the last step that sounded. After 0.15 seconds the next event is dropped;
    // 0.06 later, 0.21 from the first, one plays. Were the dropped event to restart the gate, only
    // 0.06 would have passed and the third would be silent too.
    steps->OnStepFootLeft();
    Game().Engine().Step(0.15f);
    steps->OnStepFootRight();
    EXPECT_EQ(played().size(), 1u) << "150 ms later is the same step";
    Game().Engine().Step(0.06f);
    steps->OnStepFootRight();
    EXPECT_EQ(played().size(), 2u) << "the second event did not restart the gate";
    for (int i = 0; i < 2; ++i) {
        // A quarter of a second is longer than the 0.21 that was enough above, so both sneaking
        // steps must sound.
        Game().Engine().Step(0.25f);
        steps->OnStepFootLeftSquat();
    }
    const std::vector<std::string> clips = played();
    ASSERT_EQ(clips.size(), 4u);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        // The rotation starts at the second clip: positions 0, 1, 2 and 3 expect DirtStep 2, 3, 1
        // and 2. A dropped event does not advance it, or a number would be skipped here.
        const std::string expected = "DirtStep" + std::to_string((i + 1) % 3 + 1);
        EXPECT_NE(clips[i].find(expected), std::string::npos) << i << ": " << clips[i];
    }
    const std::vector<platform::AudioEvent> events = OneShotsOf(source);
    // The first shot is an upright step and the last a sneaking one, so one log gives both
    // volumes.
    EXPECT_FLOAT_EQ(events.back().volume * 2, events.front().volume) << "sneaking steps at half volume";

    // Renaming the scene of the only matching set leaves the current scene without one. The set is
    // looked up on each call, so the default applies without a reload.
    steps->sceneSets[0].sceneNames = {"Elsewhere"};
    EXPECT_EQ(steps->CurrentSet()->name, "Default") << "a scene of no set";
}

TEST_F(PlayerForest, FootstepsBeforeTheirClipsLoadedAreSilent) {
    platform::GameObject& walker = platform::GameObject::Create("Walker");
    walker.AddComponent<platform::AudioSource>().playOnAwake = false;
    auto& steps = walker.AddComponent<game::PlayerAudioController>();
    steps.audioSource = walker.GetComponent<platform::AudioSource>();
    // One path that loads, one empty and one that finds nothing, so a single list covers the three
    // outcomes of loading.
    steps.defaultSet.paths = {"Sounds/Footsteps/DefaultStep1", "", "Sounds/Footsteps/Missing"};
    steps.defaultSet.volume = 1;
    platform::AudioLog::Clear();
    // Called before any frame has run, so the clips cannot have arrived yet; the step must pass
    // silently.
    steps.OnStepFootLeft();
    EXPECT_TRUE(OneShotsOf(steps.audioSource.Get()).empty());
    ASSERT_TRUE(Game().Engine().RunUntil([&] { return steps.Preloaded(); }, 120));
    ASSERT_EQ(steps.CurrentSet(), &steps.defaultSet);
    EXPECT_EQ(steps.defaultSet.clips.size(), 3u) << "a path that loads nothing keeps its place";
    int sounds = 0;
    // Three steps go once round the three slots wherever the rotation stands, so exactly one of
    // them meets the loaded clip. The 0.25 pause keeps the gate from being the cause of a silence.
    for (int i = 0; i < 3; ++i) {
        Game().Engine().Step(0.25f);
        const std::size_t before = OneShotsOf(steps.audioSource.Get()).size();
        steps.OnStepFootRight();
        sounds += OneShotsOf(steps.audioSource.Get()).size() > before;
    }
    EXPECT_EQ(sounds, 1) << "only the clip that loaded sounds";
}

TEST_F(PlayerForest, ADogFallsAsARagdollAndSettles) {
    game::RagdollDie* ragdoll = nullptr;
    for (const auto& entry : game::LocationSettings::Instance()->Enemies())
        if (auto* enemy = dynamic_cast<game::EnemyCharacter*>(entry.Get()); enemy && enemy->EnemyId == "Dog")
            ragdoll = enemy->ragdoll.Get();
    // Guards against a forest without a dog, in which case the loop above leaves the pointer null.
    ASSERT_NE(ragdoll, nullptr);
    game::RagdollParts* parts = ragdoll->ragdollParts.Get();
    ASSERT_NE(parts, nullptr);
    ASSERT_EQ(parts->rigidbodies.size(), 3u);
    ragdoll->Activate();
    EXPECT_TRUE(parts->GetGameObject().ActiveSelf());
    for (const auto& entry : parts->rigidbodies) {
        platform::Rigidbody* body = entry.Get();
        ASSERT_NE(body, nullptr);
        SCOPED_TRACE(body->GetGameObject().Name());
        EXPECT_FALSE(body->IsKinematic());
        // Compares two yes-or-no values, so it works both ways: a body heavier than 1 must have a
        // force waiting, and a lighter one must have none. It is read straight after activation,
        // before a frame runs.
        EXPECT_EQ(body->PendingForces().empty(), body->Mass() <= 1) << "mass 1 or less only falls";
    }
    for (const auto& entry : parts->colliders) {
        EXPECT_TRUE(entry.Get()->Enabled());
        EXPECT_FALSE(entry.Get()->IsTrigger());
    }
    ragdoll->RemovePhysics(1);
    // Shortly before the end the bodies still exist and are being braked: drag and angular drag
    // have both risen by 0.36, with drag starting from 0.05.
    StepSeconds(0.85f);
    for (const auto& entry : parts->rigidbodies) {
        ASSERT_NE(entry.Get(), nullptr) << "still settling";
        EXPECT_NEAR(entry.Get()->Drag(), 0.05f + 0.36f, 1e-4f);
        EXPECT_NEAR(entry.Get()->AngularDrag(), 0.36f, 1e-4f);
    }
    StepSeconds(0.1f);
    // By 0.95 seconds the bodies and joints are gone. The lists keep their entries, and a handle
    // to a destroyed object reads null, so the loops check the handles and not the list sizes.
    for (const auto& entry : parts->rigidbodies) EXPECT_EQ(entry.Get(), nullptr);
    for (const auto& entry : parts->joints) EXPECT_EQ(entry.Get(), nullptr);
    EXPECT_EQ(parts->colliders.size(), 3u);
    EXPECT_NE(parts->colliders[0].Get(), nullptr) << "the colliders stay";
}

TEST_F(PlayerForest, TimeScaleForAWindowAndBack) {
    game::TimeScaleController* time = game::TimeScaleController::Instance();
    ASSERT_NE(time, nullptr) << "on the boot scene's game core";
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    game::TimeScaleController::SlowForWindow();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.05f);
    // The physics step shrinks with the time scale, 0.03 × 0.05 = 0.0015, so the number of physics
    // steps per real second stays the same in slow motion.
    EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime(), 0.05f * 0.03f);
    game::TimeScaleController::NormalAfterWindow();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime(), 0.03f);
    time->SetSlow();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.33f);
    time->Pause();
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    // Leaves the pause, and also puts the global time scale back to 1 so that it does not carry
    // over into whatever runs next.
    time->SetNormal();
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(PlayerForest, ALevelUpShowsTheBannerUntilItsAnimationEnds) {
    auto* popup = platform::FindObjectOfType<ui::LvlUpPopupUIController>();
    ASSERT_NE(popup, nullptr);
    platform::Animator* banner = popup->animator.Get();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->GetGameObject().ActiveSelf());
    // The banner appears within this call; no frame is needed between gaining the level and the
    // check.
    game::GameManager::Instance()->Experience().AddLevels(1);
    EXPECT_TRUE(banner->GetGameObject().ActiveSelf());
    StepSeconds(1.0f);
    EXPECT_TRUE(banner->GetGameObject().ActiveSelf());
    // The checks fall at 1.0 and 2.5 seconds, so the animation has to end somewhere between them;
    // its exact length is left open.
    StepSeconds(1.5f);
    EXPECT_FALSE(banner->GetGameObject().ActiveSelf()) << "the animation hides it";
    // A second level proves that the hidden banner can be reused and that the first showing did
    // not use it up.
    game::GameManager::Instance()->Experience().AddLevels(1);
    EXPECT_TRUE(banner->GetGameObject().ActiveSelf()) << "and the next level shows it again";
}

} // namespace
} // namespace playertest
