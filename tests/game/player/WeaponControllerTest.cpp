// The held weapon's feedback: sounds kept apart by the interval, the scene
// sound by a part of the scene's name, the hit effect, the pose easing and the
// clip paths.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/player/WeaponController.h"
#include "platform/audio/AudioLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/math/Quaternion.h"
#include "tests/platform/engine/TestWorld.h"

namespace playertest {
namespace {

using game::WeaponController;
using platform::AudioEventKind;
using platform::Vector3;

// Builds a weapon in an otherwise bare test world and checks what it plays, spawns and moves.
// MakeWeapon configures an inactive object, wakes it, waits for its clips and empties the audio
// log; a test then calls the weapon's methods, steps frames and counts log entries or reads the
// model's transform. Tests that depend on the scene's name load an empty scene with that name
// first.
class WeaponControllerTest : public platform::testing::TestWorld {
protected:
    WeaponController& MakeWeapon(const std::function<void(WeaponController&)>& prepare = {}) {
        platform::GameObject& go = platform::GameObject::Create("Knife");
        // Kept inactive until the paths, the model and the test's own changes are set, so the
        // weapon wakes with its final settings.
        go.SetActive(false);
        WeaponController& weapon = go.AddComponent<WeaponController>();
        weapon.hitSoundPath = "Sounds/WeaponSwing";
        weapon.enemyHitSoundPath = "Sounds/WeaponHitEnemy";
        weapon.sceneSoundPath = "Sounds/BunkerEcho";
        platform::GameObject& model = platform::GameObject::Create("Model");
        model.GetTransform().SetParent(&go.GetTransform());
        weapon.model = &model.GetTransform();
        // Runs after the defaults above, so a test can replace any of them.
        if (prepare) prepare(weapon);
        go.SetActive(true);
        // Loaded here means that loading has finished, not that every clip exists: the cases with
        // a blank or unknown path pass through this wait too.
        EXPECT_TRUE(engine.RunUntil([&] { return weapon.ClipsLoaded(); }, 20));
        // Each weapon starts with an empty log, so counts do not carry over when a test makes
        // several.
        platform::AudioLog::Clear();
        return weapon;
    }

    // The log names a clip by the last part of its path, so "Sounds/WeaponSwing" is counted as
    // "WeaponSwing". The kind matters as well: the swing is logged as Play, the enemy hit and the
    // scene sound as OneShot.
    static int Count(AudioEventKind kind, const std::string& clip) {
        const auto events = platform::AudioLog::Events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const platform::AudioEvent& e) {
            return e.kind == kind && e.clip == clip;
        }));
    }

    // One frame of `ms` milliseconds.
    void Wait(int ms) { engine.StepFrames(1, static_cast<float>(ms) / 1000.0f); }

    // The builder adds nothing, as only the scene's name matters. Loading takes effect in a later
    // frame, hence the wait until the active scene has the name.
    void InScene(const std::string& name) {
        platform::SceneManager::RegisterBuilder(name, 50, [](platform::Scene&) {});
        platform::SceneManager::LoadScene(name);
        ASSERT_TRUE(engine.RunUntil([&] { return platform::SceneManager::GetActiveScene().name == name; }, 10));
    }
};

TEST_F(WeaponControllerTest, ABlowWithinTheIntervalKeepsTheMainSoundButStillEchoesAndSparks) {
    InScene("bunker_01_floor1_north");
    platform::GameObject& spark = platform::GameObject::Create("Spark");
    // The effect is an inactive template; the copies made from it appear as children of the effect
    // point, which is how the test counts them.
    spark.SetActive(false);
    WeaponController& weapon = MakeWeapon([&](WeaponController& w) {
        w.hitEffect = &spark;
        platform::GameObject& point = platform::GameObject::Create("Blade");
        point.GetTransform().SetParent(&w.GetTransform());
        w.effectPoint = &point.GetTransform();
    });
    weapon.OnHit(true);
    EXPECT_EQ(Count(AudioEventKind::Play, "WeaponSwing"), 1);
    EXPECT_EQ(Count(AudioEventKind::OneShot, "WeaponHitEnemy"), 1);
    EXPECT_EQ(Count(AudioEventKind::OneShot, "BunkerEcho"), 1) << "the scene's name merely contains the part";

    // The second blow comes 50 ms after the first and the third 150 ms after it. Only the third
    // restarts the swing, while the echo and the effect answer the second one too.
    Wait(50);
    weapon.OnHit(true);
    EXPECT_EQ(Count(AudioEventKind::Play, "WeaponSwing"), 1) << "50 ms later, the swing still plays";
    EXPECT_EQ(Count(AudioEventKind::OneShot, "WeaponHitEnemy"), 1);
    EXPECT_EQ(Count(AudioEventKind::OneShot, "BunkerEcho"), 2);
    EXPECT_EQ(weapon.effectPoint->ChildCount(), 2) << "an effect on every blow";

    Wait(100);
    weapon.OnHit(false);
    EXPECT_EQ(Count(AudioEventKind::Play, "WeaponSwing"), 2) << "past the interval the swing restarts";
    EXPECT_EQ(Count(AudioEventKind::OneShot, "WeaponHitEnemy"), 1) << "no enemy was struck";

    // 130 frames at 30 a second are about 4.3 seconds, just past the life of the last effect.
    Step(4 * 30 + 10);
    EXPECT_EQ(weapon.effectPoint->ChildCount(), 0) << "effects go after 4 s";
}

TEST_F(WeaponControllerTest, OtherScenesGetNoEcho) {
    InScene("Level02");
    WeaponController& weapon = MakeWeapon();
    weapon.OnHit(false);
    EXPECT_EQ(Count(AudioEventKind::Play, "WeaponSwing"), 1);
    // MakeWeapon gives this weapon the echo's path too, so its silence comes from the scene's name
    // and not from a lacking clip.
    EXPECT_EQ(Count(AudioEventKind::OneShot, "BunkerEcho"), 0);
}

TEST_F(WeaponControllerTest, SoundPathsAreTrimmedAndBlankOnesLoadNothing) {
    struct Case {
        const char* path;
        bool loads;
    };
    for (const Case c : {Case{"  Sounds/WeaponSwing  ", true}, Case{"   ", false}, Case{"", false},
                         Case{"Sounds/NoSuchSound", false}}) {
        SCOPED_TRACE(std::string("'") + c.path + "'");
        WeaponController& weapon = MakeWeapon([&](WeaponController& w) { w.hitSoundPath = c.path; });
        EXPECT_EQ(weapon.HitClip() != nullptr, c.loads);
        weapon.OnHit(true);
        EXPECT_EQ(Count(AudioEventKind::Play, "WeaponSwing"), c.loads ? 1 : 0) << "silent without its clip";
        // Destruction is completed by the frame that follows, so the next case starts without this
        // weapon.
        platform::Destroy(weapon.GetGameObject());
        Step();
    }
}

TEST_F(WeaponControllerTest, RelaxSoonAfterAimEasesBackToTheRelaxedPose) {
    WeaponController& weapon = MakeWeapon([](WeaponController& w) {
        w.aimPosition = Vector3(0, 0.2f, 0.5f);
        w.aimRotation = Vector3(0, 90, 0);
    });
    platform::Transform& model = *weapon.model;
    weapon.MoveToAimPose();
    // Three frames leave the model between the relaxed pose at z 0 and the aim pose at z 0.5, so
    // the relax call interrupts a move still under way.
    Step(3);
    const float raised = model.LocalPosition().z;
    EXPECT_GT(raised, 0.0f);
    EXPECT_LT(raised, 0.5f) << "still on its way";
    weapon.MoveToRelaxPose();
    // If the aim move went on beside the new one, it would keep pulling the model forward and z
    // might not fall below the raised value.
    Step(2);
    EXPECT_LT(model.LocalPosition().z, raised) << "the aim move was stopped";
    Step(20);
    EXPECT_NEAR(model.LocalPosition().z, 0.0f, 1e-5f);
    EXPECT_NEAR(platform::Quaternion::Angle(model.LocalRotation(), platform::Quaternion::Identity()), 0.0f, 0.01f);

    // An inactive weapon takes the pose at once.
    weapon.GetGameObject().SetActive(false);
    // No frame is stepped before the check, so the pose must be set within the call itself.
    weapon.MoveToAimPose();
    EXPECT_NEAR(model.LocalPosition().z, 0.5f, 1e-5f);
}

TEST_F(WeaponControllerTest, CopySettingsLeavesTheEffectPointAndSource) {
    WeaponController& from = MakeWeapon([](WeaponController& w) {
        w.hitSoundInterval = 250;
        w.sceneNamePart = "radar";
        w.aimRotation = Vector3(1, 2, 3);
    });
    platform::GameObject& point = platform::GameObject::Create("Point");
    WeaponController& to = platform::GameObject::Create("Copy").AddComponent<WeaponController>();
    // The source weapon has no effect point, so copying that field would clear this one, and the
    // last check would notice.
    to.effectPoint = &point.GetTransform();
    to.CopySettings(from);
    EXPECT_EQ(to.hitSoundPath, "Sounds/WeaponSwing");
    EXPECT_EQ(to.hitSoundInterval, 250);
    EXPECT_EQ(to.sceneNamePart, "radar");
    // The copy refers to the same model transform as the source; no second model is made.
    EXPECT_EQ(to.model.Get(), from.model.Get());
    EXPECT_EQ(to.aimRotation.z, 3);
    EXPECT_EQ(to.effectPoint.Get(), &point.GetTransform());
}

} // namespace
} // namespace playertest
