// The tutorial bunker's script on the shipped bunker, as a player's first
// start: a scripted run through every milestone (the hints closed, the
// cutscenes skipped, the lootings, the kills, the walk, the boss, the hatch)
// publishes each step once, in the order of the golden list. Then the edges:
// the loot window opened three times, the locker closed with items left and
// then empty, a fourth take-all and a fifth death. The exit room's three
// crates, looted after the boss, add no step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/actors/character/EnemyCharacter.h"
#include "game/actors/character/Kill.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/core/prefs/PrefsX.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/items/InventoryManager.h"
#include "game/locations/doors/BunkerDoorObject.h"
#include "game/locations/hud/LocationSceneController.h"
#include "game/locations/tutorial/CompassTracking.h"
#include "game/locations/tutorial/EndTutorial.h"
#include "game/locations/tutorial/TutorialHideMark.h"
#include "game/locations/tutorial/TutorialStepTrigger.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/BoxUI.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/MovementJoystick.h"
#include "screens/hud/tutorial/TutorialHighlight.h"
#include "screens/hud/tutorial/TutorialScenario.h"
#include "tests/game/locations/tutorial/TutorialBunker.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/windows/UIWindow.h"

namespace locationstest {
namespace {

using game::TutorialStepId;
using game::hud::TutorialScenario;
using platform::Vector3;

// Walks the active scene's tree with its own stack and returns the first object of that name it
// meets, or null. Objects that are switched off are visited too, so the tests can ask about
// barriers and marks that are not shown yet, and a null means the object is gone rather than
// hidden. Roots and children are taken last first, so a name used twice gives no promise about
// which one comes back.
platform::GameObject* Named(const std::string& name) {
    std::vector<platform::Transform*> open;
    for (platform::GameObject* root : platform::SceneManager::GetActiveScene().GetRootGameObjects())
        open.push_back(&root->GetTransform());
    while (!open.empty()) {
        platform::Transform* at = open.back();
        open.pop_back();
        if (at->GetGameObject().Name() == name) return &at->GetGameObject();
        for (platform::Transform* child : at->Children()) open.push_back(child);
    }
    return nullptr;
}

// Matches the door's own UniqueName, not the name of its object, and looks at inactive doors as
// well. An unknown name gives null.
game::BunkerDoorObject* Door(const std::string& name) {
    for (game::BunkerDoorObject* door : platform::FindObjectsOfType<game::BunkerDoorObject>(true))
        if (door->UniqueName() == name) return door;
    return nullptr;
}

// The walker that the bunker places nearest the spot.
game::EnemyCharacter* WalkerNear(Vector3 spot) {
    game::EnemyCharacter* nearest = nullptr;
    float best = 1e9f;
    // Inactive walkers are left out here, so the third walker and the boss cannot be picked before
    // the script wakes them. With no active walker the result is null.
    for (game::EnemyCharacter* enemy : platform::FindObjectsOfType<game::EnemyCharacter>(false)) {
        const float d = Vector3::Distance(enemy->GetTransform().Position(), spot);
        // The comma puts both assignments under the one condition. The strict comparison keeps the
        // walker found first when two stand equally far away.
        if (d < best) best = d, nearest = enemy;
    }
    return nearest;
}

// The shipped bunker on a first start, heard from before it loads.
class TutorialScenarioRun : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = PlayerStart(data_.Path());
        ASSERT_NE(game_, nullptr);
        ASSERT_NE(game::GameManager::Instance(), nullptr);
        // The log must listen before the scene is reached: the golden list opens with
        // CutsceneStart1 and TipJoystickStart, which come ahead of the test's first input, so a
        // later listener would miss them.
        bus_.Listen();
        ASSERT_TRUE(ReachScene(*game_, "bunker_tutorial"));
        scenario_ = TutorialScenario::Instance();
        ASSERT_NE(scenario_, nullptr);
        // The scenario and the window belong to the loaded bunker, so both are fetched after
        // ReachScene and merely borrowed by the fixture.
        window_ = game::InventoryManager::Current()->lootWindow;
        ASSERT_NE(window_, nullptr) << "the bunker has its loot window";
    }

    void Frames(int n) { game_->Engine().StepFrames(n); }
    platform::GameObject& Player() { return game::PlayerMainCharacterController::Instance()->GetGameObject(); }

    void Open(game::BoxTrigger& box) {
        // Uses the box directly with the player as the user, so a test can open a box without
        // first walking up to it. The edge test opens the locker this way.
        box.OnTriggerUsed(&Player());
        Frames(3);
        // A failed ASSERT in a helper returns from the helper alone; the test that called it
        // carries on with its next line.
        ASSERT_TRUE(window_->window.Get()->IsVisible());
    }
    void Close() {
        window_->window.Get()->Hide();
        Frames(3);
    }
    // Opens a box, takes all and closes the window again.
    void Loot(game::BoxTrigger& box) {
        Open(box);
        // Take-all has to come before the closing, because the scenario judges a box when its
        // window closes: a locker closed with items left does nothing, an emptied one wakes the
        // boss.
        window_->TakeAll();
        Frames(2);
        Close();
    }

    void SkipCutscene() {
        // Fires the button's own click event, so whatever the scene has bound to the button runs
        // as well as the scenario's handling.
        scenario_->skipButton.Get()->onClick.Invoke();
        Frames(2);
    }

    // A blow beyond any health, as the walkers' own debug switch deals it.
    void Kill(game::EnemyCharacter& enemy) {
        game::Kill* kill = enemy.GetComponent<game::Kill>();
        // The component is added to a walker that lacks it, so the helper works on the walkers and
        // on the boss alike.
        if (!kill) kill = &enemy.GetGameObject().AddComponent<game::Kill>();
        // This sets a flag and returns. Callers step a few frames before they check what the death
        // brought about.
        kill->kill = true;
    }

    // Members are destroyed in reverse order, so the folder declared first outlives the game that
    // was started on it, and the bus log goes before the game does.
    platform::testing::TemporaryFolder data_;
    std::unique_ptr<gametest::BootedGame> game_;
    TutorialBusLog bus_;
    TutorialScenario* scenario_ = nullptr;
    game::BoxUI* window_ = nullptr;
};

TEST_F(TutorialScenarioRun, AScriptedRunPublishesEveryStepOnceInOrderUpToTheHome) {
    // The opening: the first hint over the stick, the intro cutscene.
    game::hud::TutorialHighlight* mask = platform::FindObjectOfType<game::hud::TutorialHighlight>(true);
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->GetGameObject().ActiveSelf());
    EXPECT_EQ(mask->MaskMaterial().GetVector(game::hud::TutorialHighlight::kCenter), platform::Vector4(-285, -105, 0, 0))
        << "the move hint's hole is round the stick";
    EXPECT_EQ(mask->text.Get()->text,
              platform::LocalizationManager::GetTranslation("Tutorial_new/Tutorial_Move_Control"));
    game::hud::MovementJoystick* stick = platform::FindObjectOfType<game::hud::MovementJoystick>();
    ASSERT_NE(stick, nullptr);
    // The golden list holds TipJoystickEnd a single time, so a second touch that closed the hint
    // again would show up in the final comparison.
    for (int touch = 0; touch < 2; ++touch) {  // a hint closes once
        platform::PointerEventData press;
        stick->OnPointerDown(press);
        stick->OnPointerUp(press);
    }
    // The intro is left to play to its end; the later cutscenes are the skipped ones. The limit
    // turns a cutscene that never ends into a failed assertion instead of an endless wait.
    ASSERT_TRUE(game_->Engine().RunUntil(
        [&] { return scenario_->cutscenes[0].Get()->State() != platform::PlayState::Playing; }, 120));
    EXPECT_FALSE(Named("CutsceneBars")->ActiveSelf());

    for (const char* name : {"Ak-47", "Armor", "Repare"})
        EXPECT_FALSE(Zone(name)->GetGameObject().ActiveInHierarchy()) << name << " waits for the way out";
    game::CompassTracking* compass = scenario_->Compass();
    ASSERT_NE(compass, nullptr);
    // True when the named object exists, the compass aims at exactly that object's transform and
    // the compass itself is switched on. An unknown name gives false.
    const auto aimedAt = [&](const char* name) {
        platform::GameObject* object = Named(name);
        return object && compass->Target() == &object->GetTransform() && compass->GetGameObject().ActiveSelf();
    };
    EXPECT_TRUE(aimedAt("CompassPoint_Chest")) << "the compass points at the chest from the start";

    // The first chest: the machete and the key open door_1.
    Put(*game_, Vector3(6, 0, -6), 3);
    EXPECT_TRUE(Named("InteractButtonMark")->ActiveSelf()) << "the compass's first point reveals the next HUD piece";
    // Stands for the player acting, which ends the interaction hint. It comes before the chest
    // because the golden list has TipFirstInteractionEnd ahead of LootingMelee.
    game::LocationSceneController::Instance()->PlayerActed.Invoke();
    auto* chest = Named("Machete")->GetComponent<game::BoxTrigger>();
    ASSERT_NE(chest, nullptr);
    // One looting yields three steps of the golden list in turn: opening gives LootingMelee,
    // take-all gives TakeAllPressed and closing gives LootingFinished1.
    Loot(*chest);
    {
        // Take-all puts the weapon in the empty hand, not in the bag, and the
        // hand takes the weapon's reach.
        game::InventoryManager* manager = game::InventoryManager::Current();
        const game::EquippableInventoryItem* weapon = manager->GetEquippedItemByName("Weapon");
        ASSERT_NE(weapon, nullptr) << "the machete is in the hand";
        EXPECT_EQ(weapon->ItemName(), "Machete");
        EXPECT_EQ(manager->GetItemCount(weapon->ID(), false), 0u) << "not also in the bag";
        // The lookup by slot name and the lookup by slot kind must lead to the same item object,
        // not merely to two items with equal names.
        EXPECT_EQ(manager->GetEquippedItem(game::EquipmentSlotKind::Weapon), weapon);
        EXPECT_FLOAT_EQ(game::PlayerMainCharacterController::Instance()->AttackRange(), 1.4f) << "the machete's reach";
    }
    // The door opens because the key was taken out. The edge test closes the same chest with the
    // key inside and finds this door still shut.
    EXPECT_TRUE(Door("door_1")->IsOpen());
    EXPECT_FALSE(Named("Barrier0")->ActiveSelf());
    EXPECT_TRUE(aimedAt("CompassPoint_Door1")) << "the key sends the compass on to the door";

    // The fight: its cutscene skipped, the arrow to the walkers, the attack hint there, two kills, door_2.
    Put(*game_, Vector3(10, 0, 4), 3);
    // Cutscenes are numbered from 0, the intro being cutscenes[0], so 1 is the fight. It is
    // asserted because the skip that follows acts on whichever cutscene is playing.
    ASSERT_EQ(scenario_->CurrentCutscene(), 1);
    // The index follows the hints shown so far: the move hint and the interaction hint make 2. The
    // attack, sneak and mini-map hints then bring it to 5, the value awaited after the gland.
    EXPECT_EQ(scenario_->HintIndex(), 2) << "no hint while the cutscene plays";
    EXPECT_FALSE(compass->GetGameObject().ActiveSelf()) << "hidden while the cutscene plays";
    SkipCutscene();
    ASSERT_EQ(scenario_->EnemyCount(), 2u) << "the third walker waits for its cutscene";
    ASSERT_NE(compass->Target(), nullptr);
    EXPECT_NE(compass->Target()->GetComponent<game::EnemyCharacter>(), nullptr) << "then aimed at a walker";
    EXPECT_TRUE(compass->GetGameObject().ActiveSelf());
    Put(*game_, Vector3(8, 0, 5), 3);
    EXPECT_TRUE(Named("AttackButtonMark")->ActiveSelf());
    // The attack hint is closed through the mask's own event, and before the kills, because
    // TipAttackEnd precedes KilledNPC1 in the golden list.
    platform::FindObjectOfType<game::hud::TutorialHighlight>(true)->Closed.Invoke();
    // Both walkers are looked up with no frame stepped in between, so the second search still sees
    // them where they stood for the first.
    Kill(*WalkerNear(Vector3(8, 0, 8)));
    Kill(*WalkerNear(Vector3(6, 0, 10)));
    Frames(3);
    EXPECT_TRUE(Door("door_2")->IsOpen());
    EXPECT_FALSE(Named("Barrier1")->ActiveSelf());

    // The sneak: its cutscene brings the third walker; the sneak hint by it, the stealth button, the kill.
    Put(*game_, Vector3(0, 0, 10), 3);
    ASSERT_EQ(scenario_->CurrentCutscene(), 2);
    // The two dead walkers have left the count, so the 1 is the third walker alone.
    ASSERT_EQ(scenario_->EnemyCount(), 1u);
    // The walker is looked up now and the pointer kept, because frames run before its kill and it
    // may have left this spot by then.
    game::EnemyCharacter* third = WalkerNear(Vector3(-2, 0, 12));
    SkipCutscene();
    Put(*game_, Vector3(-1, 0, 11), 3);
    EXPECT_TRUE(Named("StealthButtonMark")->ActiveSelf());
    game::LocationSceneController::Instance()->PlayerActed.Invoke();
    // The stealth signal follows the closing of the hint, as the golden list has TipSneakEnd first
    // and SneakButton after it.
    game::GameManager::Instance()->Bus()->Publish(game::StealthPressedSignal());
    Kill(*third);
    Frames(3);
    EXPECT_TRUE(Named("Barrier2")->ActiveSelf()) << "the last kill at barrier 2 shows its hint, no door";
    EXPECT_FALSE(Door("door_3")->IsOpen());

    // A waypoint entered before the walk does not count.
    game::TutorialStepTrigger* firstWaypoint = scenario_->waypoints[0].Get();
    game::TutorialStepTrigger* lastWaypoint = scenario_->waypoints[1].Get();
    ASSERT_NE(firstWaypoint, nullptr);
    ASSERT_NE(lastWaypoint, nullptr);
    Put(*game_, Vector3(4, 0, 6), 3);
    EXPECT_FALSE(firstWaypoint->IsInteracted()) << "no walk yet";
    // Stepping out again matters: a waypoint counts an entry, so a player still standing in it
    // when the walk starts would have to leave and come back.
    Put(*game_, Vector3(-3, 0, 10), 3);

    // The mutant's gland starts the walk; the window closed reveals the mini-map.
    platform::GameObject* gland = Named("MonsterLoot");
    ASSERT_NE(gland, nullptr);
    Loot(*gland->GetComponent<game::BoxTrigger>());
    // The search also finds objects that are switched off, so null shows that the box has left the
    // scene and is not just hidden.
    EXPECT_EQ(Named("MonsterLoot"), nullptr) << "the gland's box goes with the window";
    EXPECT_TRUE(scenario_->AdditionalTutorialStarted());
    EXPECT_TRUE(aimedAt("Waypoint_1"));
    EXPECT_TRUE(Door("door_3")->IsOpen());
    // The mini-map hint does not open at once when the window closes. The button may be pressed
    // only after the hint has come up, or TipMinimapEnd would have nothing to end.
    ASSERT_TRUE(game_->Engine().RunUntil([&] { return scenario_->HintIndex() == 5; }, 120)) << "the map slides in";
    Named("MiniMap")->GetComponentInChildren<platform::Button>()->onClick.Invoke();

    // The walk to the locker, the locker, the boss behind door_4. The last
    // waypoint entered before the locker does not count.
    Put(*game_, Vector3(4, 0, 6), 10);
    EXPECT_TRUE(firstWaypoint->IsInteracted());
    EXPECT_TRUE(aimedAt("Waypoint_2"));
    // A deliberate visit that is too early: the walk is running but the locker step is missing, so
    // the entry is lost.
    Put(*game_, Vector3(0, 0, -6), 3);
    EXPECT_FALSE(lastWaypoint->IsInteracted()) << "the locker comes first";
    EXPECT_TRUE(scenario_->AdditionalTutorialStarted()) << "the last waypoint waits for the locker";
    Put(*game_, Vector3(-6, 0, 4), 3);
    Loot(*Named("Locker")->GetComponent<game::BoxTrigger>());
    EXPECT_TRUE(scenario_->BossStage());
    EXPECT_TRUE(Door("door_4")->IsOpen());
    EXPECT_FALSE(Named("ExitHome")->ActiveSelf()) << "no way out while the boss lives";
    // The second entry into the last waypoint. The trip to the locker took the player out of it,
    // which is what makes this a new entry.
    Put(*game_, Vector3(0, 0, -6), 3);
    EXPECT_FALSE(scenario_->AdditionalTutorialStarted()) << "the locker looted, the last waypoint counts";
    EXPECT_EQ(compass->Target(), nullptr);
    EXPECT_FALSE(compass->GetGameObject().ActiveSelf()) << "the walk over, the compass hides";
    Put(*game_, Vector3(2, 0, -12), 3);
    // The boss comes from the scenario's own reference, so this does not depend on where it stands
    // after the frames just stepped.
    game::EnemyCharacter* boss = scenario_->boss.Get()->GetComponent<game::EnemyCharacter>();
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(scenario_->EnemyCount(), 1u);
    Kill(*boss);
    Frames(3);
    EXPECT_TRUE(Named("ExitHome")->ActiveSelf());
    EXPECT_TRUE(Named("Barrier5")->ActiveSelf());

    // The exit room's three crates come with the way out; looting them, a
    // fourth to sixth looting, adds no step.
    for (const char* name : {"Ak-47", "Armor", "Repare"}) {
        SCOPED_TRACE(name);
        game::TutorialInteractionZone* zone = Zone(name);
        ASSERT_NE(zone, nullptr);
        ASSERT_TRUE(zone->GetGameObject().ActiveInHierarchy());
        EXPECT_FALSE(zone->TaskDone());
        Loot(*zone->GetComponent<game::BoxTrigger>());
        EXPECT_TRUE(zone->TaskDone());
        EXPECT_TRUE(zone->InteractionDone());
        // The finished task is also written to the preferences under a key built from the zone's
        // name, for example taskDone_Ak-47. The default is false, so a key that was never written
        // fails here.
        EXPECT_TRUE(game::PrefsX::GetBool(std::string("taskDone_") + name, false));
        EXPECT_TRUE(Named("ExitHome")->ActiveSelf()) << "a looting after the boss keeps the way out";
        EXPECT_FALSE(scenario_->BossStage());
    }

    // Leaving replaces the bunker. From here on the test reads the bus log and the game's log and
    // no longer touches the scenario, the window or the compass.
    Put(*game_, kBunkerExit, 1);
    ASSERT_TRUE(ReachScene(*game_, "HomeLocation"));

    // The order is that of publishing, not what the names suggest: LootingLockerFinished belongs
    // to the closing of the gland's window and so stands before the mini-map hint and before
    // LootingLocker.
    const std::vector<TutorialStepId> golden = {
        TutorialStepId::CutsceneStart1, TutorialStepId::TipJoystickStart, TutorialStepId::TipJoystickEnd,
        TutorialStepId::ScreenTouch, TutorialStepId::CutsceneEnd1, TutorialStepId::TipFirstInteractionStart,
        TutorialStepId::TipFirstInteractionEnd, TutorialStepId::LootingMelee, TutorialStepId::TakeAllPressed,
        TutorialStepId::LootingFinished1, TutorialStepId::CutsceneStart2, TutorialStepId::CutsceneEnd2,
        TutorialStepId::TipAttackStart, TutorialStepId::TipAttackEnd, TutorialStepId::KilledNPC1, TutorialStepId::KilledNPC2,
        TutorialStepId::CutsceneStart3, TutorialStepId::CutsceneEnd3, TutorialStepId::TipSneakStart,
        TutorialStepId::TipSneakEnd, TutorialStepId::SneakButton, TutorialStepId::KilledNPC3,
        TutorialStepId::FloorTipEngageCombat, TutorialStepId::LootingMinimap, TutorialStepId::TakeAllMinimapPressed,
        TutorialStepId::LootingLockerFinished, TutorialStepId::TipMinimapStart, TutorialStepId::TipMinimapEnd,
        TutorialStepId::LootingLocker, TutorialStepId::TakeAllLockerPressed, TutorialStepId::FloorTipKillEnemyLocker,
        TutorialStepId::KilledBoss, TutorialStepId::FloorTipKillBoss, TutorialStepId::HomeLocationEntered,
    };
    std::vector<int> expected;
    for (TutorialStepId step : golden) expected.push_back(static_cast<int>(step));
    // The whole lists are compared, so a missing step, a repeated one, an extra one or two in the
    // wrong order all fail.
    EXPECT_EQ(bus_.steps, expected);
    gametest::ExpectNoErrors(game_->log);
}

int Count(const std::vector<int>& steps, TutorialStepId step) {
    return static_cast<int>(std::count(steps.begin(), steps.end(), static_cast<int>(step)));
}

TEST_F(TutorialScenarioRun, RepeatedLootingsTakeAllsAndDeathsPublishOnlyTheTutorialsOwnSteps) {
    auto* chest = Named("Machete")->GetComponent<game::BoxTrigger>();
    // Nothing is taken out, so the key is still in the chest at all three openings. If it counted
    // every time, the two indices checked below would stand at 3 instead of 1.
    for (int opening = 0; opening < 3; ++opening) {
        Open(*chest);
        Close();
    }
    EXPECT_EQ(Count(bus_.steps, TutorialStepId::LootingMelee), 1) << "the first opening only";
    EXPECT_FALSE(Door("door_1")->IsOpen()) << "closed with the key still inside";
    EXPECT_EQ(scenario_->BarrierIndex(), 1) << "the key counts once";
    EXPECT_EQ(scenario_->CompassPointIndex(), 1);

    // The locker: closed with its wheat left, then emptied.
    auto* locker = Named("Locker")->GetComponent<game::BoxTrigger>();
    Open(*locker);
    Close();
    EXPECT_EQ(Count(bus_.steps, TutorialStepId::LootingLocker), 1);
    EXPECT_FALSE(scenario_->BossStage()) << "items left: nothing happens";
    EXPECT_FALSE(scenario_->boss.Get()->ActiveSelf());
    // This looting also makes the first take-all of the test, which the presses further down build
    // on.
    Loot(*locker);
    EXPECT_EQ(Count(bus_.steps, TutorialStepId::LootingLocker), 1) << "the locker counts once";
    EXPECT_TRUE(scenario_->BossStage()) << "emptied: the boss wakes";
    EXPECT_TRUE(scenario_->boss.Get()->ActiveSelf());
    EXPECT_TRUE(Door("door_4")->IsOpen());

    // Take-all: three steps, then none.
    for (int press = 0; press < 3; ++press) game::GameManager::Instance()->Bus()->Publish(game::TakeAllPressedSignal());
    EXPECT_EQ(Count(bus_.steps, TutorialStepId::TakeAllPressed), 1);
    EXPECT_EQ(Count(bus_.steps, TutorialStepId::TakeAllMinimapPressed), 1);
    EXPECT_EQ(Count(bus_.steps, TutorialStepId::TakeAllLockerPressed), 1);

    // Deaths: the two walkers, the third, the boss, then a fifth.
    game::EnemyCharacter* first = WalkerNear(Vector3(8, 0, 8));
    Kill(*first);
    Kill(*WalkerNear(Vector3(6, 0, 10)));
    Frames(3);
    // Played straight from its director, with no walk to the trigger. The cutscene brings the
    // third walker, which the search by position could not find before.
    Named("Cutscene_Sneak")->GetComponent<platform::PlayableDirector>()->Play();
    Frames(2);
    Kill(*WalkerNear(Vector3(-2, 0, 12)));
    Frames(3);
    Kill(*scenario_->boss.Get()->GetComponent<game::EnemyCharacter>());
    Frames(3);
    EXPECT_EQ(scenario_->KilledCount(), 4);
    // A copy, not a reference, so that it stays as it was while the log goes on growing.
    const std::vector<int> beforeFifth = bus_.steps;
    // Handing the scenario a walker that is already dead lets it count one more death without a
    // fifth enemy in the bunker: KilledCount goes from 4 to 5.
    scenario_->AddEnemy(*first);  // a fifth, already dead
    Frames(2);
    EXPECT_EQ(scenario_->KilledCount(), 5);
    EXPECT_EQ(bus_.steps, beforeFifth) << "a fifth death publishes nothing";
    // The kill steps follow the order of the deaths, so the walkers have to die before the boss
    // for KilledBoss to fall to the fourth.
    for (TutorialStepId kill : {TutorialStepId::KilledNPC1, TutorialStepId::KilledNPC2, TutorialStepId::KilledNPC3,
                              TutorialStepId::KilledBoss})
        EXPECT_EQ(Count(bus_.steps, kill), 1) << static_cast<int>(kill);
    gametest::ExpectNoErrors(game_->log);
}

} // namespace
} // namespace locationstest
