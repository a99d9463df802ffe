// The bunker's location scripts as shipped: the radio hint in the first
// bunker, and on its lower floor the floor switches with their blackout, the
// remembered floor's spawn and death points, the portal shown near the
// player, the enemy portal a switch opens and the HUD stick a switch lets go.

#include <functional>
#include <gtest/gtest.h>

#include <string>

#include "game/actors/character/EnemyCharacter.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/items/InventoryManager.h"
#include "game/locations/popups/SaveFloorPosition.h"
#include "game/locations/popups/SetPortalActiveTrigger.h"
#include "game/locations/popups/ShiftHeroPosition.h"
#include "game/locations/popups/ShowRadioHintPopUp.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/spawn/SpawnEnemyPortal.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/physics/BoxCollider.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "screens/hud/HudMovementStick.h"
#include "screens/hud/OnScreenStickControl.h"
#include "screens/hud/StickResetView.h"
#include "game/progression/rewards/ActionRelayController.h"
#include "tests/game/locations/doors/DoorScene.h"

namespace popupstest {
namespace {

using platform::Vector3;

// Loads the shipped bunker scenes, sets the player down in trigger zones and steps frames or
// seconds until the scripts there have answered. A floor switch is the centre of most tests:
// taking it starts a blackout, stores the floor, redirects the spawn and death points, opens a
// linked enemy portal and releases the movement stick, and only later moves the player. The timed
// checks therefore look just before and just after each expected moment. Player position,
// preferences and log carry over within a test, so its visits build on one another.
game::PlayerMainCharacterController& Player() { return *game::PlayerMainCharacterController::Instance(); }
void PlaceAt(const Vector3& at) { Player().GetTransform().SetPosition(at); }
float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

TEST(RadioHint, OpensOnceAndOnlyForAPlayerCarryingTheRadio) {
    doorstest::DoorScene bunker("bunker_01");
    ASSERT_TRUE(bunker.Started());
    auto* hint = doorstest::Shipped<game::ShowRadioHintPopUp>("RadioHintZone");
    ASSERT_NE(hint, nullptr);
    platform::GameObject* popup = hint->popup.Get();
    ASSERT_NE(popup, nullptr);
    const Vector3 zone = hint->GetTransform().Position() - Vector3(0, 0.5f, 0);
    const Vector3 away{0, 0, 0};
    struct Visit {
        const char* what;
        bool giveRadio;
        bool popupAfter;
        bool shownFlagAfter;
    };
    // The visits depend on their order: the radio added in the second is still carried in the
    // third, where only the stored flag keeps the popup closed.
    const Visit visits[] = {
        {"without the radio: nothing", false, false, false},
        {"with the radio: the hint", true, true, true},
        {"again, the popup closed: it stays closed", false, false, true},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.what);
        if (v.giveRadio) {
            ASSERT_TRUE(game::InventoryManager::Current()->AddItem(game::ShowRadioHintPopUp::kRadioItem, "Test", 1));
        }
        PlaceAt(zone);
        bunker.Engine().StepFrames(3);
        EXPECT_EQ(popup->ActiveSelf(), v.popupAfter);
        EXPECT_EQ(game::PrefsX::GetBool(game::ShowRadioHintPopUp::kShownKey, false), v.shownFlagAfter);
        // Closing the popup and leaving the zone gives the next visit a new entry to react to, and
        // makes a popup that opens again visible to the check.
        popup->SetActive(false);
        PlaceAt(away);
        bunker.Engine().StepFrames(3);
    }
    // A later visit remembers it was shown.
    ASSERT_TRUE(bunker.Enter());
    // Entering again brings up a new set of scene objects, so the hint is looked up afresh and the
    // old hint and popup pointers are not used any more.
    hint = doorstest::Shipped<game::ShowRadioHintPopUp>("RadioHintZone");
    ASSERT_NE(hint, nullptr);
    PlaceAt(zone);
    bunker.Engine().StepFrames(3);
    EXPECT_FALSE(hint->popup->ActiveSelf());
    gametest::ExpectNoErrors(bunker.Log());
}

class LowerFloor : public ::testing::Test {
protected:
    // The floor's enemies would draw the player into a fight.
    LowerFloor() {
        // The floor member is initialised before this body runs, so the scene's enemies can
        // already be found. Destroying them immediately removes them before a test steps its first
        // frame. Whether the scene started is left to the tests, because ASSERT macros cannot be
        // used in a constructor.
        for (game::EnemyCharacter* enemy : platform::FindObjectsOfType<game::EnemyCharacter>(true))
            platform::DestroyImmediate(enemy->GetGameObject());
    }
    doorstest::DoorScene floor{"bunker_01_floor1"};
};

TEST_F(LowerFloor, ASwitchBlacksOutMovesThePlayerAndRemembersTheFloor) {
    ASSERT_TRUE(floor.Started());
    auto* up = doorstest::Shipped<game::ShiftHeroPosition>("FloorSwitch_2");
    ASSERT_NE(up, nullptr);
    platform::GameObject* blackout = up->blackout.Get();
    ASSERT_NE(blackout, nullptr);
    const Vector3 target = up->target->Position();
    game::LocationSettings* root = game::LocationSettings::Instance();
    ASSERT_NE(root, nullptr);

    PlaceAt(up->GetTransform().Position() - Vector3(0, 0.5f, 0));
    // Two frames are enough for the trigger to notice the player. Everything checked next must
    // hold as the switch is taken, well before the player is moved: the floor is stored and the
    // spawn and death points already lead to the target.
    floor.Engine().StepFrames(2);
    EXPECT_TRUE(up->Busy());
    EXPECT_TRUE(blackout->ActiveSelf());
    EXPECT_EQ(game::ShiftHeroPosition::CurrentFloor(), 2);
    EXPECT_EQ(game::PrefsStore::GetInt(game::SaveFloorPosition::kFloorKey, 1), 2);
    EXPECT_EQ(root->PlayerSpawnPoint.Get(), up->target.Get()) << "the second floor's spawn point";
    EXPECT_EQ(root->DeathPoint.Get(), up->target.Get());
    // The move comes after one second and the blackout ends after about two. At 1.1 s the player
    // has arrived but the screen is still dark; at 2.1 s both the blackout and the busy state are
    // over.
    floor.StepSeconds(1.1f);
    EXPECT_LT(Distance(Player().GetTransform().Position(), target), 0.5f) << "moved after a second";
    EXPECT_TRUE(blackout->ActiveSelf());
    floor.StepSeconds(1.0f);
    EXPECT_FALSE(blackout->ActiveSelf());
    EXPECT_FALSE(up->Busy());
    gametest::ExpectNoErrors(floor.Log());
}

TEST_F(LowerFloor, AStoredFloorOutsideOneToThreeLeavesTheSpawnAndDeathPoints) {
    ASSERT_TRUE(floor.Started());
    auto* memory = doorstest::Shipped<game::SaveFloorPosition>("FloorMemory");
    ASSERT_NE(memory, nullptr);
    ASSERT_EQ(memory->spawns.size(), 3u);
    game::LocationSettings* root = game::LocationSettings::Instance();
    platform::Transform* spawn = root->PlayerSpawnPoint.Get();
    platform::Transform* death = root->DeathPoint.Get();
    struct Case {
        int stored;
        platform::Transform* spawnAfter;
    };
    // Floor n uses spawns[n - 1]: a stored 3 selects the third entry and a stored 1 the first. The
    // values 0 and 4 lie just outside the range and must not index the list.
    const Case cases[] = {{0, spawn}, {4, spawn}, {3, memory->spawns[2].Get()}, {1, memory->spawns[0].Get()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Both points go back to their original values before each case. Otherwise the spawn set
        // for floor 3 would still be there when the next case runs.
        root->PlayerSpawnPoint = platform::WeakRef<platform::Transform>(spawn);
        root->DeathPoint = platform::WeakRef<platform::Transform>(death);
        game::PrefsStore::SetInt(game::SaveFloorPosition::kFloorKey, c.stored);
        memory->Apply();
        EXPECT_EQ(root->PlayerSpawnPoint.Get(), c.spawnAfter);
        // An accepted floor gives both points the same transform. A rejected one is compared with
        // the original death point, which need not be the same as the original spawn point.
        EXPECT_EQ(root->DeathPoint.Get(), c.stored == 0 || c.stored == 4 ? death : c.spawnAfter);
    }
    gametest::ExpectNoErrors(floor.Log());
}

TEST_F(LowerFloor, ThePortalShowsNearThePlayerAndStays8SecondsAfterASwitch) {
    ASSERT_TRUE(floor.Started());
    auto* trigger = doorstest::Shipped<game::SetPortalActiveTrigger>("FloorPortalZone");
    ASSERT_NE(trigger, nullptr);
    platform::GameObject* portal = trigger->portal.Get();
    ASSERT_NE(portal, nullptr);
    EXPECT_FALSE(portal->ActiveSelf()) << "off until the player comes";
    // The player's reach (3 m) touches the zone from here, not the floor switch in it.
    const Vector3 near{5, 0, 5};
    const Vector3 away{0, 0, -3};

    // Walking by: on, then off 5 s after leaving.
    PlaceAt(near);
    floor.Engine().StepFrames(2);
    EXPECT_TRUE(portal->ActiveSelf());
    PlaceAt(away);
    // The two waits bracket the five second delay: 4.8 s is still inside it, and 5.2 s in all is
    // past it.
    floor.StepSeconds(4.8f);
    EXPECT_TRUE(portal->ActiveSelf());
    floor.StepSeconds(0.4f);
    EXPECT_FALSE(portal->ActiveSelf());

    // Taking the switch inside the zone carries the player out while it is busy: 8 s.
    auto* up = doorstest::Shipped<game::ShiftHeroPosition>("FloorSwitch_2");
    ASSERT_NE(up, nullptr);
    PlaceAt(up->GetTransform().Position() - Vector3(0, 0.5f, 0));
    floor.Engine().StepFrames(2);
    ASSERT_TRUE(portal->ActiveSelf());
    floor.StepSeconds(1.1f);  // moved out, the switch still busy
    // Makes sure the switch really carried the player away from the zone. If the player were still
    // near it, a portal that stays on would say nothing about the longer delay.
    ASSERT_GT(Distance(Player().GetTransform().Position(), near), 5.0f);
    // The player leaves about 1 s after taking the switch, so an eight second delay ends near 9 s.
    // At 1.1 + 7.6 = 8.7 s the portal must still be on, and at 9.3 s it must be off. The plain
    // five second delay would have ended near 6 s.
    floor.StepSeconds(7.6f);
    EXPECT_TRUE(portal->ActiveSelf()) << "kept past the plain delay";
    floor.StepSeconds(0.6f);
    EXPECT_FALSE(portal->ActiveSelf());
    gametest::ExpectNoErrors(floor.Log());
}

TEST_F(LowerFloor, APortalTriggerWithoutAFloorSwitchSaysSoAndIdles) {
    ASSERT_TRUE(floor.Started());
    // All switches go before the new trigger is added, so it never has one to find.
    for (auto* each : platform::FindObjectsOfType<game::ShiftHeroPosition>()) platform::DestroyImmediate(each->GetGameObject());
    platform::GameObject& portal = platform::GameObject::Create("LonePortal");
    platform::GameObject& zone = platform::GameObject::Create("LonePortalZone");
    zone.AddComponent<platform::BoxCollider>().SetIsTrigger(true);
    auto& trigger = zone.AddComponent<game::SetPortalActiveTrigger>();
    trigger.portal = platform::WeakRef<platform::GameObject>(&portal);
    floor.Engine().StepFrames(2);
    EXPECT_FALSE(portal.ActiveSelf());
    PlaceAt(zone.GetTransform().Position());
    floor.Engine().StepFrames(2);
    EXPECT_FALSE(portal.ActiveSelf()) << "idle";
    PlaceAt({0, 0, -3});
    // Nine seconds outlast both the five and the eight second delay. The message must still appear
    // just once, although the player has entered and left the zone by then.
    floor.StepSeconds(9.0f);
    EXPECT_EQ(floor.Lines("LonePortalZone has no floor switch"), 1);
}

TEST_F(LowerFloor, ASwitchOpensItsLinkedEnemyPortalOnceAndOneWithoutMovesThePlayerQuietly) {
    ASSERT_TRUE(floor.Started());
    auto* enemyPortal = doorstest::Shipped<game::SpawnEnemyPortal>("EnemyPortal");
    ASSERT_NE(enemyPortal, nullptr);
    const std::string opens = "[SpawnEnemyPortal] EnemyPortal opens";
    struct Visit {
        const char* what;
        const char* floorSwitch;
        bool linked;
        // A running total over the whole test, not a count per visit: the log is never emptied, so
        // the third visit still expects the 1 left by the second.
        int opensAfter;
    };
    const Visit visits[] = {
        {"no portal linked: a plain move", "FloorSwitch_3", false, 0},
        // The second floor's point lies in the portal's own zone: landing there sends no second wave.
        {"linked: the portal opens as the switch is taken", "FloorSwitch_2", true, 1},
        {"again within the portal's cooldown: no second wave", "FloorSwitch_2", true, 1},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.what);
        auto* floorSwitch = doorstest::Shipped<game::ShiftHeroPosition>(v.floorSwitch);
        ASSERT_NE(floorSwitch, nullptr);
        EXPECT_EQ(floorSwitch->portal.Get(), v.linked ? enemyPortal : nullptr);
        // Marks where this visit's log entries begin, so the level check at the end of the loop
        // covers this visit alone. Anything other than Info fails it, warnings included.
        const std::size_t linesBefore = floor.Log().Entries().size();
        PlaceAt(floorSwitch->GetTransform().Position() - Vector3(0, 0.5f, 0));
        floor.Engine().StepFrames(2);
        ASSERT_TRUE(floorSwitch->Busy());
        EXPECT_EQ(floor.Lines(opens), v.opensAfter);
        // Waits out the whole blackout of about two seconds, so the switch is free again before
        // the next visit. The opening count is then checked a second time, because landing inside
        // the portal's zone could have opened it again.
        floor.StepSeconds(2.1f);
        EXPECT_FALSE(floorSwitch->Busy());
        EXPECT_LT(Distance(Player().GetTransform().Position(), floorSwitch->target->Position()), 0.5f);
        EXPECT_EQ(floor.Lines(opens), v.opensAfter);
        const auto entries = floor.Log().Entries();
        for (std::size_t i = linesBefore; i < entries.size(); ++i)
            EXPECT_EQ(entries[i].level, platform::LogLevel::Info) << entries[i].message;
    }
    // The wave may still be under way or already partly sent by now, so either state counts.
    EXPECT_TRUE(enemyPortal->IsSpawning() || enemyPortal->Sent() > 0) << "the opened portal sends its wave";
    gametest::ExpectNoErrors(floor.Log());
}

TEST_F(LowerFloor, ASwitchLetsGoOfAHeldMovementStick) {
    ASSERT_TRUE(floor.Started());
    floor.Engine().StepFrames(40);  // the arrival fade takes input for its first frames
    auto sticks = platform::FindObjectsOfType<game::hud::HudMovementStick>();
    ASSERT_EQ(sticks.size(), 1u);
    game::hud::HudMovementStick& stick = *sticks[0];
    auto* control = stick.GetGameObject().GetComponent<game::hud::OnScreenStickControl>();
    ASSERT_NE(control, nullptr);
    const auto at = platform::LocateOnScreen(stick.GetGameObject().Name());
    ASSERT_TRUE(at.has_value());
    auto* up = doorstest::Shipped<game::ShiftHeroPosition>("FloorSwitch_2");
    ASSERT_NE(up, nullptr);
    const Vector3 target = up->target->Position();

    // A finger goes down on the stick, drags it to the rim and stays there.
    const platform::Vector2 rim = *at + platform::Vector2(150, 0);
    // The script plays while later frames are stepped. The long wait keeps the finger down through
    // the switch's run, and the small move after it gives the released stick one more drag to
    // ignore before the finger lifts.
    platform::InputScript()
        .MoveMouse(*at).Wait(1).MouseDown(0, *at).Wait(2).MoveMouse(rim).Wait(80).MoveMouse(rim + platform::Vector2(5, 0))
        .Wait(2).MouseUp(0, rim)
        .Play();
    // Steps just far enough for the press and the drag to arrive. The three asserts after it make
    // sure the stick is really held and deflected; without them the zero direction checked later
    // could come from a stick that never moved.
    floor.Engine().StepFrames(6);
    ASSERT_TRUE(stick.IsPressed());
    ASSERT_TRUE(control->Dragging());
    ASSERT_GT(stick.Direction().Magnitude(), 0.5f);

    PlaceAt(up->GetTransform().Position() - Vector3(0, 0.5f, 0));
    floor.Engine().StepFrames(2);
    EXPECT_FALSE(stick.IsPressed()) << "let go as the switch is taken";
    EXPECT_FALSE(control->Dragging());
    EXPECT_EQ(stick.Direction(), platform::Vector2::Zero());

    // The finger still on the glass no longer walks the player off the target.
    floor.StepSeconds(2.5f);
    EXPECT_FALSE(stick.IsPressed());
    EXPECT_EQ(stick.Direction(), platform::Vector2::Zero());
    EXPECT_LT(Distance(Player().GetTransform().Position(), target), 0.5f);
    floor.Engine().StepFrames(40);  // the finger lifts
    EXPECT_FALSE(stick.IsPressed());
    gametest::ExpectNoErrors(floor.Log());
}

// The switch reaches the stick only through the HUD's relay and its listening
// view: without either the switch still runs and nothing lets go of the stick.
class LowerFloorMissing : public LowerFloor {
protected:
    // Takes the second floor's switch with the stick held, after remove has cut one link between
    // them. The switch must still become busy while the drag goes on. A failed ASSERT only leaves
    // this helper, so the tests do nothing after calling it.
    void TakeTheSwitchHoldingTheStick(const char* name, const std::function<void()>& remove) {
        ASSERT_TRUE(floor.Started());
        floor.Engine().StepFrames(40);
        auto* up = doorstest::Shipped<game::ShiftHeroPosition>("FloorSwitch_2");
        ASSERT_NE(up, nullptr);
        auto sticks = platform::FindObjectsOfType<game::hud::HudMovementStick>();
        ASSERT_EQ(sticks.size(), 1u);
        platform::GameObject& object = sticks[0]->GetGameObject();
        auto* control = object.GetComponent<game::hud::OnScreenStickControl>();
        ASSERT_NE(control, nullptr);
        ASSERT_NE(object.GetComponent<game::hud::StickResetView>(), nullptr) << "the shipped stick has its view";
        const auto at = platform::LocateOnScreen(object.Name());
        ASSERT_TRUE(at.has_value());
        // Runs before the finger goes down, so the link is already missing when the switch is
        // taken. It must leave the stick's own object and its control alive, because both are used
        // afterwards.
        remove();
        const platform::Vector2 rim = *at + platform::Vector2(150, 0);
        platform::InputScript().MoveMouse(*at).Wait(1).MouseDown(0, *at).Wait(2).MoveMouse(rim).Wait(20).MouseUp(0, rim).Play();
        floor.Engine().StepFrames(6);
        ASSERT_TRUE(control->Dragging()) << name;
        PlaceAt(up->GetTransform().Position() - Vector3(0, 0.5f, 0));
        floor.Engine().StepFrames(2);
        EXPECT_TRUE(up->Busy()) << name << ": the switch runs";
        EXPECT_TRUE(control->Dragging()) << name << ": nobody let go of the stick";
        gametest::ExpectNoErrors(floor.Log());
    }
};

TEST_F(LowerFloorMissing, NoStickResetView) {
    // Destroys the view component and not its object, so the stick and its control go on working.
    TakeTheSwitchHoldingTheStick("no view", [] {
        for (auto* view : platform::FindObjectsOfType<game::hud::StickResetView>(true))
            platform::DestroyImmediate(*view);
    });
}

TEST_F(LowerFloorMissing, NoActionRelay) {
    // The view stays on the stick here; with the relay gone, nothing passes the switch's call on
    // to it.
    TakeTheSwitchHoldingTheStick("no relay", [] {
        for (auto* relay : platform::FindObjectsOfType<game::ActionRelayController>(true))
            platform::DestroyImmediate(*relay);
    });
}

} // namespace
} // namespace popupstest
