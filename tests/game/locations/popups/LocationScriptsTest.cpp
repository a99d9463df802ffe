// The first bunker's small scripts as shipped: the sealed hatch's "coming
// soon" sign with its scroll bar, the swaying lamp, the spore queen's idle
// loop and the ambience routed through the music group.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "game/locations/popups/QueenController.h"
#include "game/locations/popups/SetAudioSourse.h"
#include "game/locations/popups/ShakeTheObject.h"
#include "game/locations/popups/ShowComingSoonPopUpOnLocation.h"
#include "game/locations/popups/scrollbarScript.h"
#include "game/locations/scene/FollowTarget.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Scrollbar.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "ui/audio/AudioSettingsBehaviour.h"

namespace popupstest {
namespace {

using platform::Vector3;

// Runs the first bunker's small scripts in the shipped scene and compares them with the engine's
// clock, the scene's layout or the music group. Most tests look up a placed object by name, step
// frames and read the result back. The period test adds its own shaker objects instead, so that it
// can set values the scene does not have. Each test loads the scene anew, so nothing carries over
// between them.
TEST(BunkerScripts, TheSealedHatchOpensItsSignAndTheSignsScrollBarKeepsItsHandle) {
    doorstest::DoorScene bunker("bunker_01");
    ASSERT_TRUE(bunker.Started());
    auto* sign = doorstest::Shipped<game::ShowComingSoonPopUpOnLocation>("ComingSoonZone");
    ASSERT_NE(sign, nullptr);
    platform::GameObject* popup = sign->popup.Get();
    ASSERT_NE(popup, nullptr);
    auto* bar = popup->GetComponent<game::scrollbarScript>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->scrollbar && bar->content);
    EXPECT_FALSE(popup->ActiveSelf());

    game::PlayerMainCharacterController::Instance()->GetTransform().SetPosition(
        sign->GetTransform().Position() - Vector3(0, 0.5f, 0));
    bunker.Engine().StepFrames(3);
    ASSERT_TRUE(popup->ActiveSelf()) << "walking onto the hatch opens the sign";
    EXPECT_FALSE(bar->content->ActiveSelf()) << "the text waits a tenth of a second";
    // Gives the bar another size first, so the check below shows the script setting the handle's
    // size again while the sign is open. The ten frames also take in the text's short delay.
    bar->scrollbar->SetSize(0.8f);
    bunker.Engine().StepFrames(10);
    EXPECT_TRUE(bar->content->ActiveSelf());
    EXPECT_FLOAT_EQ(bar->scrollbar->Size(), game::scrollbarScript::kHandleSize);
    gametest::ExpectNoErrors(bunker.Log());
}

TEST(BunkerScripts, TheLampSwaysAboutWhereItHangsAndTheQueenFlipsItsMoveEveryTwoSeconds) {
    doorstest::DoorScene bunker("bunker_01");
    ASSERT_TRUE(bunker.Started());
    auto* lamp = doorstest::Shipped<game::ShakeTheObject>("SwayingLamp");
    ASSERT_NE(lamp, nullptr);
    ASSERT_NE(lamp->target.Get(), nullptr);
    EXPECT_FLOAT_EQ(lamp->Period(), 2.5f);
    // The lamp's resting place is written out because its current position already includes the
    // sway.
    const Vector3 hung{3, 2.8f, -6};
    for (int step = 0; step < 3; ++step) {
        bunker.Engine().StepFrames(7);
        // The sway follows the game clock from zero, not from when the lamp appeared. With a
        // period of 2.5 s, 0.625 s is a quarter turn, where the sine is 1 and the offset is the
        // full amplitude; at 1.25 s the lamp passes its resting place. Steps of seven frames
        // sample three different phases.
        const double phase = 2 * std::numbers::pi * platform::Time::timeAsDouble() / lamp->Period();
        const Vector3 expected = hung + lamp->amplitude * static_cast<float>(std::sin(phase));
        EXPECT_LT((lamp->target->Position() - expected).Magnitude(), 1e-4f) << "step " << step;
    }

    auto* queen = doorstest::Shipped<game::QueenController>("SporeQueen");
    ASSERT_NE(queen, nullptr);
    auto* animator = queen->GetComponent<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    const int move = platform::Animator::StringToHash("move");
    const int explosion = platform::Animator::StringToHash("explosion");
    animator->SetBool(explosion, true);
    // Over five seconds "move" flips every two, and each step clears "explosion".
    std::vector<double> flips;
    // Starts from whatever state the queen is in, so the first change recorded is a real flip.
    bool last = animator->GetBool(move);
    const double start = platform::Time::timeAsDouble();
    // With a flip every two seconds, five seconds hold at least two wherever in the cycle the loop
    // begins, which is enough for one gap.
    while (platform::Time::timeAsDouble() - start < 5) {
        bunker.Engine().StepFrames(1);
        if (animator->GetBool(move) != last) {
            last = !last;
            flips.push_back(platform::Time::timeAsDouble());
            EXPECT_FALSE(animator->GetBool(explosion));
        }
    }
    ASSERT_GE(flips.size(), 2u);
    // Only the gaps between flips are measured, because the time before the first depends on when
    // the loop began. The tolerance allows for flips being noticed only once per frame.
    for (std::size_t i = 1; i < flips.size(); ++i)
        EXPECT_NEAR(flips[i] - flips[i - 1], game::QueenController::kStepSeconds, 0.05);
    gametest::ExpectNoErrors(bunker.Log());
}

TEST(BunkerScripts, ABrokenPeriodShakesOncePerSecond) {
    doorstest::DoorScene bunker("bunker_01");
    ASSERT_TRUE(bunker.Started());
    struct Case {
        float period;
        float used;
    };
    // Zero, a negative period and one so small that dividing by it would overflow a float all fall
    // back to one second. The ordinary 0.5 is used as it is.
    for (const Case c : {Case{0, 1}, Case{-2, 1}, Case{1e-45f, 1}, Case{0.5f, 0.5f}}) {
        platform::GameObject& object = platform::GameObject::Create("Shaker");
        auto& shake = object.AddComponent<game::ShakeTheObject>();
        shake.target = platform::WeakRef<platform::Transform>(&object.GetTransform());
        shake.period = c.period;
        bunker.Engine().StepFrames(1);
        EXPECT_FLOAT_EQ(shake.Period(), c.used) << c.period;
        platform::Destroy(object);
    }
}

TEST(BunkerScripts, TheAmbienceSitsByTheCamerasOffsetAndPlaysThroughTheMusicGroup) {
    doorstest::DoorScene bunker("bunker_01");
    ASSERT_TRUE(bunker.Started());
    auto* ambience = doorstest::Shipped<game::SetAudioSourse>("BunkerAmbience");
    ASSERT_NE(ambience, nullptr);
    const auto* follower = platform::FindObjectOfType<game::FollowTarget>();
    ASSERT_NE(follower, nullptr);
    EXPECT_LT((ambience->GetTransform().Position() - follower->offset).Magnitude(), 1e-4f)
        << "placed at the origin, moved by the offset";
    auto* source = ambience->GetComponent<platform::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup, game::audio::AudioSettingsBehaviour::Instance().musicGroup);
    // Two null groups would also pass the comparison above, so the group is checked on its own.
    EXPECT_NE(source->outputAudioMixerGroup, nullptr);
}

}  // namespace
}  // namespace popupstest
