// The forest's slam brute as shipped: its two ground slams (the plain one on
// the first clip, the variant on the second) with their warning areas, the
// strict damage radius, the inclusive trigger distance, the cooldown that only
// a completed slam restarts, a slam stopped before its impact, and the slam's
// trigger volume, which lists the player and which the area weapon looks past.
//
// The component cases hold the brute's own behaviour still (its AI off) and
// drive the slam as its AI and its clip would; the last case lets the shipped
// brute fight.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/actors/special/SlamAttack.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/player/CombatRules.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Renderer.h"
#include "platform/physics/SphereCollider.h"
#include "tests/game/locations/doors/DoorScene.h"

namespace {

using game::SlamAttack;
using platform::Vector3;

// gtest builds this fixture anew for each case, so the forest is loaded afresh and the settings a
// case writes onto the slam (radius, trigger distance, clip index) start from the shipped values
// again.
class SlamAttackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(forest.Started());
        for (SlamAttack* each : platform::FindObjectsOfType<SlamAttack>(true)) {
            // Both slams answer this search. The one whose runtime type is exactly SlamAttack
            // becomes slam, and one of another type becomes variant. The last match wins, so the
            // lookup relies on a single object bearing this name.
            if (each->GetGameObject().Name() != "SlamBrute") continue;
            (each->Type() == &platform::TypeOf<SlamAttack>() ? slam : variant) = each;
        }
        ASSERT_NE(slam, nullptr) << "the forest places a slam brute";
        ASSERT_NE(variant, nullptr) << "the brute carries the second slam too";
        // The character and the AI are read from the slam's own object, so all three must sit on
        // the same GameObject. A null result ends SetUp at the assertion below, and gtest then
        // skips the case body.
        brute = slam->GetGameObject().GetComponent<game::EnemyCharacter>();
        ai = slam->GetGameObject().GetComponent<game::MeleeEnemyAI>();
        player = game::PlayerMainCharacterController::Instance();
        ASSERT_TRUE(brute && ai && player);
        // The forest's other creatures keep out of this.
        for (game::EnemyCharacter* other : platform::FindObjectsOfType<game::EnemyCharacter>())
            if (other != brute) other->GetGameObject().SetActive(false);
    }

    // The player `distance` from the brute along z, the brute's own mind off
    // and its clip not started (the cases play the clip's events themselves),
    // and its path distance given time to follow (a far player's is measured seldom).
    void PlayerAt(float distance) {
        // With its AI enabled the brute could start a slam or walk off between two steps. Clip
        // index 0 fires no animator trigger, so the clip cannot send impact or end events beside
        // those the cases call by hand.
        ai->SetEnabled(false);
        slam->animationIndex = 0;
        player->GetTransform().SetPosition(brute->GetTransform().Position() - Vector3(0, 0, distance));
        // The path distance lags behind the teleport, so frames run until it has come down to a
        // plausible value, for at most 200 steps of 0.05 s, or 10 seconds. The limit leaves room
        // for a path longer than the straight line: for a distance of 3 it is 7. The game time
        // spent varies, so a case that needs the cooldown over must wait for it itself.
        for (int i = 0; i < 200 && brute->DistanceToPlayer() > 2 * distance + 1; ++i) forest.StepSeconds(0.05f);
        // ASSERT macros return from the function they stand in, which is why this helper returns
        // void.
        ASSERT_LT(brute->DistanceToPlayer(), 2 * distance + 1) << "the brute has a path to the player";
    }
    // The damage radius is tested against this straight line from the slam to the player, while
    // the trigger distance is tested against the brute's DistanceToPlayer. The two can differ, so
    // each edge case must take its number from the matching one.
    float StraightDistance() const {
        return Vector3::Distance(slam->GetTransform().Position(), player->GetTransform().Position());
    }

    // The scene owns the objects that the pointers below refer to; they are plain borrowed
    // pointers, filled by SetUp and good for as long as this scene lives.
    doorstest::DoorScene forest{"Level02"};
    SlamAttack* slam = nullptr;
    SlamAttack* variant = nullptr;
    game::EnemyCharacter* brute = nullptr;
    game::MeleeEnemyAI* ai = nullptr;
    game::PlayerMainCharacterController* player = nullptr;
};

TEST_F(SlamAttackTest, TheShippedBruteListsBothSlamsWithTheirWarningsHidden) {
    // Nothing has been completed yet, but the time since completion already starts below the
    // cooldown, so a fresh brute has to wait before its first slam.
    EXPECT_LT(slam->TimeSinceCompletion(), slam->cooldown) << "no slam in the brute's first five seconds";
    EXPECT_FALSE(slam->IsReady());
    ASSERT_EQ(ai->specialAttacks.size(), 2u);
    // The order of the list matters here: the plain slam comes first and the variant second,
    // matching their clip indices 1 and 2.
    EXPECT_EQ(ai->specialAttacks[0].Get(), slam);
    EXPECT_EQ(ai->specialAttacks[1].Get(), variant);
    EXPECT_EQ(slam->animationIndex, 1);
    EXPECT_EQ(variant->animationIndex, 2);
    for (SlamAttack* each : {slam, variant}) {
        ASSERT_NE(each->warningObject.Get(), nullptr);
        ASSERT_NE(each->warningSprite.Get(), nullptr);
        ASSERT_NE(each->impactObject.Get(), nullptr);
        EXPECT_FALSE(each->warningObject.Get()->ActiveSelf());
        EXPECT_FALSE(each->impactObject.Get()->ActiveSelf());
        // The fade raises alpha from here, so a sprite shipped with a visible alpha would show the
        // warning at once instead of letting it appear gradually.
        EXPECT_EQ(each->warningSprite.Get()->color.a, 0);
    }
    // Loading must not have logged a warning or anything graver about the slams. The search is by
    // substring, so a message that merely contains one of these words fails the case too.
    for (const auto& entry : forest.Log().Entries())
        if (entry.level >= platform::LogLevel::Warning) {
            EXPECT_EQ(entry.message.find("Slam"), std::string::npos) << "logged: " << entry.message;
            EXPECT_EQ(entry.message.find("SpecialAttack"), std::string::npos) << "logged: " << entry.message;
        }
}

TEST_F(SlamAttackTest, ReadyOnlyAfterTheCooldownAndWithinTheTriggerDistanceItsEdgeIncluded) {
    PlayerAt(3);
    // Waiting out the initial cooldown leaves distance as the one condition that can change
    // between the rows.
    forest.StepSeconds(5);
    // The distance is read after the wait and no frame runs afterwards, so IsReady compares
    // against this very value in each row.
    const float d = brute->DistanceToPlayer();
    struct Case {
        const char* what;
        float triggerDistance;
        bool ready;
    };
    // nextafter gives the closest float below d, so the first and last rows differ by the smallest
    // possible step. An implementation using a strict comparison would fail the first row.
    for (const Case& c : {Case{"exactly at the trigger distance", d, true}, Case{"just inside", d + 0.01f, true},
                          Case{"just beyond", std::nextafter(d, 0.0f), false}}) {
        slam->triggerDistance = c.triggerDistance;
        EXPECT_EQ(slam->IsReady(), c.ready) << c.what;
    }
}

TEST_F(SlamAttackTest, TheImpactHurtsOnlyInsideTheRadiusAndShowsTheImpactInPlaceOfTheWarning) {
    PlayerAt(2);
    const float d = StraightDistance();
    struct Case {
        const char* what;
        float radius;
        bool hurt;
    };
    // The player stands d away. A radius equal to d spares the player and d + 0.01 hurts, so the
    // comparison is strict, the opposite of the trigger distance. Radius 0 harms nobody at this
    // distance.
    for (const Case& c :
         {Case{"exactly at the radius", d, false}, Case{"just inside", d + 0.01f, true}, Case{"radius 0", 0, false}}) {
        slam->damageRadius = c.radius;
        player->Health = 100;
        // StartAttack is called without asking IsReady. The second and third rows start right
        // after a completion, inside the cooldown, and are still expected to be in progress.
        slam->StartAttack();
        EXPECT_TRUE(slam->InProgress());
        EXPECT_TRUE(slam->warningObject.Get()->ActiveSelf()) << c.what;
        // This call stands in for the clip's impact event. It deals the damage and swaps the
        // warning for the impact object, but the attack stays open until SpecialCompleted ends it
        // and hides the impact.
        slam->SlamPerformed();
        EXPECT_EQ(player->Health < 100, c.hurt) << c.what;
        EXPECT_FALSE(slam->warningObject.Get()->ActiveSelf()) << c.what;
        EXPECT_TRUE(slam->impactObject.Get()->ActiveSelf()) << c.what;
        slam->SpecialCompleted();
        EXPECT_FALSE(slam->InProgress());
        EXPECT_FALSE(slam->impactObject.Get()->ActiveSelf()) << c.what;
    }
}

TEST_F(SlamAttackTest, TheWarningFadesInOverASecond) {
    PlayerAt(2);
    platform::SpriteRenderer& sprite = *slam->warningSprite.Get();
    // A copy, taken before the attack starts, since sprite is a reference and its colour changes
    // during the fade.
    const platform::Color start = sprite.color;
    slam->StartAttack();
    // Halfway through a one-second fade the alpha should be near 0.5. The band from 0.3 to 0.9
    // leaves room for the frame steps while still telling a gradual fade from an instant one.
    forest.StepSeconds(0.5f);
    EXPECT_GT(sprite.color.a, 0.3f);
    EXPECT_LT(sprite.color.a, 0.9f);
    // By now 1.5 seconds have passed, beyond the end of the fade, so this also checks that alpha
    // stops at 1 and does not run past it.
    forest.StepSeconds(1);
    EXPECT_FLOAT_EQ(sprite.color.a, 1);
    EXPECT_EQ(sprite.color.r, start.r) << "only the alpha changes";
    EXPECT_EQ(sprite.color.g, start.g);
    EXPECT_EQ(sprite.color.b, start.b);
}

TEST_F(SlamAttackTest, AStoppedSlamHurtsNobodyRaisesNoCompletionAndKeepsTheCooldown) {
    PlayerAt(1);
    forest.StepSeconds(5);
    // The player is about 1 away, so both limits of 5 are generous. If no damage lands or the slam
    // is not ready, distance cannot be the reason.
    slam->triggerDistance = 5;
    slam->damageRadius = 5;
    int completions = 0;
    platform::Connection heard = slam->OnSpecialAttackCompleted.Connect([&] { ++completions; });
    ASSERT_TRUE(slam->IsReady());
    const float sinceCompletion = slam->TimeSinceCompletion();

    player->Health = 100;
    slam->StartAttack();
    slam->StopAttack();
    EXPECT_FALSE(slam->InProgress());
    EXPECT_FALSE(slam->warningObject.Get()->ActiveSelf());
    // A stop does not halt the clip, so the impact event may arrive late. It must be ignored once
    // the attack is no longer in progress.
    slam->SlamPerformed();  // the clip still reaches its impact
    EXPECT_EQ(player->Health, 100);
    EXPECT_FALSE(slam->impactObject.Get()->ActiveSelf());
    EXPECT_EQ(completions, 0);
    // No frame has run since the first reading. A restarted cooldown would have dropped this value
    // to about zero.
    EXPECT_GE(slam->TimeSinceCompletion(), sinceCompletion);
    EXPECT_TRUE(slam->IsReady()) << "stopping does not restart the cooldown";

    slam->StartAttack();
    // The slam is completed without an impact, which shows that the completion itself raises the
    // signal and restarts the cooldown, whether or not the blow was struck.
    slam->SpecialCompleted();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(slam->IsReady()) << "completing restarts the cooldown";
    // The two waits bracket the cooldown: at 4.5 seconds the slam is still blocked, and at 5.5
    // seconds it is free again.
    forest.StepSeconds(4.5f);
    EXPECT_FALSE(slam->IsReady());
    forest.StepSeconds(1);
    EXPECT_TRUE(slam->IsReady());
}

TEST_F(SlamAttackTest, TheBrutesDeathStopsItsSlamMidSwing) {
    PlayerAt(1);
    // The player stands well inside this radius, so the late impact below would hurt if death had
    // left the slam running.
    slam->damageRadius = 5;
    player->Health = 100;
    slam->StartAttack();
    ASSERT_TRUE(slam->warningObject.Get()->ActiveSelf());
    brute->TakeDamage({100000, game::DamageType::Hit, "Test", false, true});
    ASSERT_TRUE(brute->HasDied());
    // PlayerAt has switched the AI component off, so the stop has to come with the death itself
    // and must not depend on the AI's frame updates.
    EXPECT_FALSE(slam->InProgress()) << "the dying brute's AI stops its slam";
    EXPECT_FALSE(slam->warningObject.Get()->ActiveSelf());
    slam->SlamPerformed();
    EXPECT_EQ(player->Health, 100);
}

TEST_F(SlamAttackTest, TheAnimationIndexPicksTheTriggerAndZeroFiresNone) {
    PlayerAt(2);
    platform::Animator& animator = *slam->GetGameObject().GetComponent<platform::Animator>();
    struct Case {
        std::int32_t index;
        bool first;
        bool second;
    };
    // Indices 1 and 2 each fire their own trigger. Values on either side, 0 and 3, fire neither,
    // yet the attack still begins and is then left to be ended by a call.
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
        // A set trigger stays set until the animator consumes it, and no frame runs in this loop.
        // Without the reset, the trigger from row 1 would still read true in row 2.
        animator.ResetTrigger("SpecialAttack1Trigger");
        animator.ResetTrigger("SpecialAttack2Trigger");
        slam->animationIndex = c.index;
        slam->StartAttack();
        EXPECT_TRUE(slam->InProgress()) << "index " << c.index << " still starts the attack";
        EXPECT_EQ(animator.GetBool("SpecialAttack1Trigger"), c.first) << "index " << c.index;
        EXPECT_EQ(animator.GetBool("SpecialAttack2Trigger"), c.second) << "index " << c.index;
        // Ending the attack here lets the next row start from an idle slam.
        slam->StopAttack();
    }
}

TEST_F(SlamAttackTest, LeftToItselfTheBruteSlamsThePlayerThroughItsClipAndGoesBackToFighting) {
    int completions = 0;
    platform::Connection heard = slam->OnSpecialAttackCompleted.Connect([&] { ++completions; });
    // PlayerAt is not used here because it would turn the AI off and clear the clip index, and
    // this case needs both as shipped.
    player->GetTransform().SetPosition(brute->GetTransform().Position() - Vector3(0, 0, 1));
    // The brute's ordinary blows land while the slam cools down; the player outlasts them.
    player->MaxHealth = 1000;
    player->Health = 1000;
    // The value -1 means that the warning has not been seen yet; the player's real health at that
    // moment replaces it once.
    std::int32_t atWarning = -1;  // the player's health as the slam winds up
    // At most 300 steps of 0.05 s, or 15 seconds, which covers the initial cooldown and the clip.
    // The loop ends with the first completion, so a second slam cannot blur the count.
    for (int i = 0; i < 300 && completions == 0; ++i) {
        forest.StepSeconds(0.05f);
        // Health is sampled at the first step that shows the warning, so blows landed during the
        // cooldown are already deducted and do not count as slam damage.
        if (atWarning < 0 && slam->warningObject.Get()->ActiveSelf()) atWarning = player->Health;
    }
    ASSERT_GE(atWarning, 0) << "the warning area shows while the slam winds up";
    EXPECT_EQ(completions, 1) << "the clip's end event completes the slam";
    EXPECT_LT(player->Health, atWarning) << "the clip's impact event hurt the player";
    EXPECT_FALSE(slam->InProgress());
    EXPECT_FALSE(ai->SpecialRunning()) << "the AI heard the completion";
    EXPECT_FALSE(slam->impactObject.Get()->ActiveSelf());
}

// The brute's own trigger volume: the sphere about it that is not its body.
platform::SphereCollider* SlamVolume(platform::GameObject& brute) {
    // The body may be a sphere as well, so the trigger flag is what tells them apart. The first
    // trigger sphere is returned, or null when there is none.
    for (platform::SphereCollider* each : brute.GetComponents<platform::SphereCollider>())
        if (each->isTrigger) return each;
    return nullptr;
}

TEST_F(SlamAttackTest, TheSlamVolumeListsThePlayerWhileInsideOnce) {
    ASSERT_NE(SlamVolume(brute->GetGameObject()), nullptr) << "the shipped brute carries its slam volume";
    PlayerAt(12);
    // Entering and leaving are noticed by the physics step, so a few frames must run after each
    // move before the lists are read.
    forest.Engine().StepFrames(2);
    for (SlamAttack* each : {slam, variant}) EXPECT_TRUE(each->CharactersInside().empty());
    // The player is moved directly this time, since PlayerAt may run many frames and the case
    // wants to see the list change within three.
    player->GetTransform().SetPosition(brute->GetTransform().Position() - Vector3(0, 0, 2));
    forest.Engine().StepFrames(3);
    for (SlamAttack* each : {slam, variant}) {
        const std::vector<game::BaseCharacterController*> inside = each->CharactersInside();
        ASSERT_EQ(inside.size(), 1u) << "the player is listed once";
        EXPECT_EQ(inside.front(), player);
    }
    player->GetTransform().SetPosition(brute->GetTransform().Position() - Vector3(0, 0, 12));
    forest.Engine().StepFrames(3);
    for (SlamAttack* each : {slam, variant}) EXPECT_TRUE(each->CharactersInside().empty()) << "out again";
}

TEST_F(SlamAttackTest, TheAreaWeaponHitsTheBruteOnceAndNotThroughItsSlamVolume) {
    constexpr std::uint32_t kAreaAmmo = 49;
    game::InventoryManager* inventory = game::InventoryManager::Current();
    ASSERT_NE(inventory, nullptr);
    ASSERT_TRUE(inventory->AddItem(game::combat::kAreaWeaponId, "Test", 1));
    ASSERT_TRUE(inventory->AddItem(kAreaAmmo, "Test", 20));
    game::InventoryItemBase* launcher = inventory->Find(game::combat::kAreaWeaponId, false);
    ASSERT_NE(launcher, nullptr);
    ASSERT_GE(launcher->Use(), 0);
    player->ApplyWeaponStats(0);
    // Called mainly for its side effects: the AI goes off and the brute stands still while its
    // losses are measured.
    PlayerAt(3);
    // Several shots hit the brute in this case, and it must survive them all for each loss to be
    // measured in full.
    brute->MaxHealth = brute->Health = 10000;
    // A plain creature for the cases where the brute is not the target.
    platform::GameObject& dummy = platform::GameObject::Create("Dummy");
    // The object stays inactive until its collider, AI and character are attached and its health
    // is set, so it does not wake half built.
    dummy.SetActive(false);
    dummy.SetTag("Enemy");
    // Parked 30 away, it leaves the brute as the nearest target for the single-hit measurement and
    // the first row.
    dummy.GetTransform().SetPosition(brute->GetTransform().Position() + Vector3(0, 0, 30));
    dummy.AddComponent<platform::SphereCollider>().radius = 0.4f;
    dummy.AddComponent<game::MeleeEnemyAI>().SetEnabled(false);
    game::EnemyCharacter& bystander = dummy.AddComponent<game::EnemyCharacter>();
    bystander.MaxHealth = bystander.Health = 10000;
    dummy.SetActive(true);

    // What the brute loses to one shot of the launcher at whoever the player
    // aims at from `from` (off the brute).
    auto shot = [&](const Vector3& from, game::BaseCharacterController& aimed) -> std::int32_t {
        player->GetTransform().SetPosition(brute->GetTransform().Position() + from);
        // The player's target follows the move with a delay, so up to 2 seconds are allowed for it
        // to switch.
        for (int i = 0; i < 40 && player->Target() != &aimed; ++i) forest.StepSeconds(0.05f);
        EXPECT_EQ(player->Target(), &aimed) << "the player aims at the nearest";
        // Read after the wait, so the difference covers the shot alone.
        const std::int32_t before = brute->Health;
        player->GetComponent<game::PlayerMovementController>()->StartAttack(&aimed.GetGameObject(), true);
        // The shot is fired by hand instead of waiting for the attack clip, which gives exactly
        // one shot per call.
        player->Shoot();
        const std::int32_t loss = before - brute->Health;
        player->StopAttack();  // no further shots of the clip
        return loss;
    };
    // One shot at the brute with its volume off: the loss of a single hit.
    SlamVolume(brute->GetGameObject())->SetEnabled(false);
    const std::int32_t single = shot(Vector3(0, 0, -3), *brute);
    // A zero here would make the rows below meaningless, since they compare against this loss.
    ASSERT_GT(single, 0);
    SlamVolume(brute->GetGameObject())->SetEnabled(true);

    struct Case {
        const char* what;
        float bystanderFromBrute;  // along x; 0: the brute is the target
        std::int32_t loss;
    };
    // A single hit is the expected loss whenever the body is in the blast, even with the volume
    // inside it as well: double counting would show as twice that. At 7 away the blast touches
    // just the volume, and the loss must be 0.
    for (const Case& c : {Case{"the brute itself, volume and body", 0, single},
                          Case{"a creature 7 away: only the volume reaches", 7, 0},
                          Case{"a creature 3 away: the body is inside", 3, single}}) {
        SCOPED_TRACE(c.what);
        if (c.bystanderFromBrute == 0) {
            EXPECT_EQ(shot(Vector3(0, 0, -3), *brute), c.loss);
            continue;
        }
        // The player stands 2 from the bystander along z. With the bystander 7 along x, the brute
        // is about 7.3 from the player, and with 3 it is about 3.6, so the bystander is the
        // nearest in both rows.
        dummy.GetTransform().SetPosition(brute->GetTransform().Position() + Vector3(c.bystanderFromBrute, 0, 0));
        const std::int32_t aimedBefore = bystander.Health;
        EXPECT_EQ(shot(Vector3(c.bystanderFromBrute, 0, -2), bystander), c.loss);
        // Without this check, a loss of 0 for the brute could simply mean that the shot missed
        // everything.
        EXPECT_LT(bystander.Health, aimedBefore) << "the aimed creature is hit";
    }
}

}  // namespace
