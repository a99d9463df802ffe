// The location HUD on a shipped location: the held attack and interaction
// buttons, the weapon and pocket pictures, the bag rule of the pocket button,
// and a second controller that must leave the first one's buttons alone.
#include <gtest/gtest.h>

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "game/locations/hud/HudHoldButton.h"
#include "game/locations/hud/LocationHudEvents.h"
#include "game/locations/hud/LocationSceneController.h"
#include "game/locations/hud/PocketUse.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/events/UiEventRecords.h"

namespace locationstest {
namespace {

using game::LocationSceneController;

// Keeps the names in order of arrival, so comparing with a one-element vector checks the number of
// messages and the name together. The bus is given the address of a local log, so each test
// unsubscribes it before it goes out of scope.
class NamedLog : public platform::Object {
    HF_TYPE_BODY(NamedLog)
public:
    std::vector<std::string> names;
    void On(const game::events::NamedData& e) { names.push_back(e.Name); }
};
HF_TYPE(NamedLog, "Tests.Hud.NamedLog", HF_BASES(platform::Object))

class EnteredLog : public platform::Object {
    HF_TYPE_BODY(EnteredLog)
public:
    // Counts arrivals only, since the tests need to know how often the event came and not what it
    // carried.
    int count = 0;
    void On(const game::LocationEnteredEvent&) { ++count; }
};
HF_TYPE(EnteredLog, "Tests.Hud.EnteredLog", HF_BASES(platform::Object))

// The booted game on the first bunker, with the shipped location HUD.
class HudRun {
public:
    explicit HudRun(const std::filesystem::path& data) : game(data) {
        // The comma expression runs the 60 settling frames only after a successful start and then
        // yields true, so started_ is false only when StartUp failed.
        started_ = game.StartUp(true) && (game.Engine().StepFrames(60), true);
    }
    bool Enter(const std::string& scene) {
        platform::SceneManager::LoadScene(scene);
        // The result is kept before the extra frames below, so it tells whether the scene was
        // ready within the limit given to RunUntil.
        const bool done = game.Engine().RunUntil(
            [&] {
                auto* saves = game::LocationSaveManager::Instance();
                // Being the active scene is not enough: the location settings must exist and the
                // saves must be loaded. A scene without a save manager has nothing to wait for and
                // counts as loaded.
                return platform::SceneManager::GetActiveScene().name == scene && game::LocationSettings::Instance() &&
                       (!saves || saves->IsLoaded());
            },
            300);
        // Three more frames let the new scene's objects run before a test looks at them. They run
        // even when the wait failed, so callers must check the returned value.
        game.Engine().StepFrames(3);
        return done;
    }
    LocationSceneController& Hud() {
        LocationSceneController* hud = LocationSceneController::Instance();
        // A missing HUD ends the test with an exception, as there is no object to return a
        // reference to.
        if (!hud) throw std::runtime_error("no location HUD");
        return *hud;
    }
    // Press and Release go straight to the hold component on the button's object, which must be
    // there. Click goes to the button itself, so a test can exercise holding and clicking apart
    // from each other.
    static void Press(platform::Button& button) {
        platform::PointerEventData data;
        button.GetGameObject().GetComponent<game::HudHoldButton>()->OnPointerDown(data);
    }
    static void Release(platform::Button& button) {
        platform::PointerEventData data;
        button.GetGameObject().GetComponent<game::HudHoldButton>()->OnPointerUp(data);
    }
    static void Click(platform::Button& button) {
        platform::PointerEventData data;
        button.OnPointerClick(data);
    }
    framework::EventManager& Bus() { return *game::GameManager::Instance()->Bus(); }

    gametest::BootedGame game;
    bool Started() const { return started_; }

private:
    bool started_ = false;
};

// Every location's HUD is bound once, and each of its action buttons reports a
// click on the bus exactly once, under the button object's name.
TEST(LocationHudRun, EveryShippedLocationHasOneBoundHud) {
    platform::testing::TemporaryFolder data;
    HudRun run(data.Path());
    ASSERT_TRUE(run.Started());
    // All the scenes are entered in one booted game, so each HUD after the first has to take over
    // from the one of the scene before.
    for (const char* scene : {"bunker_01", "bunker_01_floor1", "Level02", "SupplyDrop", "bunker_tutorial", "HomeLocation"}) {
        ASSERT_TRUE(run.Enter(scene)) << scene;
        LocationSceneController& hud = run.Hud();
        EXPECT_TRUE(hud.Bound()) << scene;
        EXPECT_NE(hud.AttackButton.Get(), nullptr) << scene;
        // A HUD left over from the scene before would make this count 2.
        EXPECT_EQ(platform::FindObjectsOfType<LocationSceneController>().size(), 1u) << scene;
        const std::pair<platform::Button*, const char*> buttons[] = {
            {hud.AttackButton.Get(), "AttackButton"},
            {hud.InteractionButton.Get(), "InteractionButton"},
            {hud.PocketButton.Get(), "PocketButton"},
        };
        for (const auto& [button, name] : buttons) {
            ASSERT_NE(button, nullptr) << scene << " " << name;
            // An empty pocket hides its button; a player clicks only a shown one.
            button->GetGameObject().SetActive(true);
            // A fresh log is subscribed around a single Invoke, so a lost message, a doubled one
            // and a wrong name all fail the same comparison.
            NamedLog log;
            run.Bus().Subscribe<game::events::NamedData>(&log, &NamedLog::On);
            button->onClick.Invoke();
            run.Bus().Unsubscribe<game::events::NamedData>(&log, &NamedLog::On);
            EXPECT_EQ(log.names, std::vector<std::string>{name}) << scene;
        }
    }
}

TEST(LocationHudRun, AttackIsHeldEveryFrameUntilReleaseOrTheBuildingWindow) {
    platform::testing::TemporaryFolder data;
    HudRun run(data.Path());
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.Enter("bunker_01"));
    LocationSceneController& hud = run.Hud();
    platform::Button& attack = *hud.AttackButton.Get();

    int acted = 0;
    // Counting starts before the press and goes on over five held frames. The total of 1 shows
    // that PlayerActed is raised for the press and not for every frame of the hold.
    platform::Connection actedLog = hud.PlayerActed.Connect([&] { ++acted; });
    HudRun::Press(attack);
    run.game.Engine().StepFrames(5);
    EXPECT_TRUE(hud.AttackHeld()) << "held over frames";
    EXPECT_EQ(acted, 1) << "an attack press tells the tutorial the player acted";
    HudRun::Release(attack);
    // No frame is stepped after the release, so the HUD and the character must both have dropped
    // the attack by the time the call returns.
    EXPECT_FALSE(hud.AttackHeld());
    EXPECT_FALSE(game::PlayerMainCharacterController::Instance()->AttackHeld()) << "the release sends attack off";

    HudRun::Press(attack);
    // This second hold gets no pointer-up at all: ReleaseAttack alone has to end it.
    run.game.Engine().StepFrames(2);
    hud.ReleaseAttack();  // what the building window's opening calls
    EXPECT_FALSE(hud.AttackHeld());
}

TEST(LocationHudRun, TheInteractionButtonActsOnlyWhileInteractable) {
    platform::testing::TemporaryFolder data;
    HudRun run(data.Path());
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.Enter("bunker_01"));
    LocationSceneController& hud = run.Hud();
    platform::Button& interaction = *hud.InteractionButton.Get();
    // Nothing is selected at the spawn point: the button is switched off.
    ASSERT_FALSE(interaction.IsInteractable());
    // The press is handed to the hold component directly, so refusing it while the button is
    // switched off is the HUD's own doing and not that of the pointer events.
    HudRun::Press(interaction);
    EXPECT_FALSE(hud.InteractionHeld());
    EXPECT_FALSE(game::PlayerMainCharacterController::Instance()->InteractionFlag());

    // No frame runs from here to the end of the test, so the HUD's per-frame work cannot switch
    // the button off again before the press and the release are checked.
    interaction.SetInteractable(true);
    HudRun::Press(interaction);
    EXPECT_TRUE(hud.InteractionHeld());
    EXPECT_TRUE(game::PlayerMainCharacterController::Instance()->InteractionFlag());
    int acted = 0;
    // The connection is made after the press, so the 1 counted below belongs to the release alone.
    // The attack test counts its 1 before any release.
    platform::Connection actedLog = hud.PlayerActed.Connect([&] { ++acted; });
    HudRun::Release(interaction);
    EXPECT_FALSE(hud.InteractionHeld());
    EXPECT_FALSE(game::PlayerMainCharacterController::Instance()->InteractionFlag());
    EXPECT_EQ(acted, 1);
}

TEST(LocationHudRun, WeaponBarsAndAmmunitionFollowTheCharacter) {
    platform::testing::TemporaryFolder data;
    HudRun run(data.Path());
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.Enter("bunker_01"));
    LocationSceneController& hud = run.Hud();
    // A fresh player holds no weapon: no ammunition panel, the marker instead,
    // the placeholder instead of the icon, and empty bars.
    EXPECT_FALSE(hud.WeaponAmmoPanel.Get()->ActiveSelf());
    EXPECT_TRUE(hud.NoWeaponAmmoMarker.Get()->ActiveSelf());
    EXPECT_FALSE(hud.WeaponIcon.Get()->Enabled());
    EXPECT_TRUE(hud.WeaponPlaceholder.Get()->Enabled());
    EXPECT_FLOAT_EQ(hud.WeaponRepairBar.Get()->FillAmount(), 0);

    game::PlayerMainCharacterController& player = *game::PlayerMainCharacterController::Instance();
    struct Case {
        game::EquipmentSlotKind slot;
        // Durability comes as the fraction the bar shows, repair as a percentage: 0.8 fills 0.8,
        // while 50 fills 0.5.
        std::optional<float> durability, repair;
        float durabilityBar, repairBar;
    };
    // The rows share one HUD and depend on their order. The body row sends 0.1 and 10 but expects
    // the 1.0 and 1.0 left by the row before it, and the last row shows that missing values empty
    // both bars.
    const Case cases[] = {
        {game::EquipmentSlotKind::Weapon, 0.8f, 50.0f, 0.8f, 0.5f},
        {game::EquipmentSlotKind::Weapon, 1.0f, 100.0f, 1.0f, 1.0f},
        {game::EquipmentSlotKind::Body, 0.1f, 10.0f, 1.0f, 1.0f},  // not the weapon: unchanged
        {game::EquipmentSlotKind::Weapon, std::nullopt, std::nullopt, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        player.OnEquipmentDurabilityChanged(c.slot, c.durability, c.repair);
        EXPECT_FLOAT_EQ(hud.WeaponDurabilityBar.Get()->FillAmount(), c.durabilityBar);
        EXPECT_FLOAT_EQ(hud.WeaponRepairBar.Get()->FillAmount(), c.repairBar);
    }
}

TEST(LocationHudRun, ThePocketShowsItsItemAndCountBadge) {
    platform::testing::TemporaryFolder data;
    HudRun run(data.Path());
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.Enter("bunker_01"));
    LocationSceneController& hud = run.Hud();
    // The badge picture is reached as the parent of the count text, so these checks rely on the
    // text staying a direct child of the badge.
    platform::Image* badge = hud.PocketCountText.Get()->GetTransform().Parent()->GetGameObject().GetComponent<platform::Image>();

    game::InventoryItemBase item;
    item.CurrentRepair = 50;
    hud.ShowPocketItem(&item, 1);
    EXPECT_TRUE(hud.PocketButton.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(badge->Enabled()) << "a stack of 1 has no badge";
    EXPECT_EQ(hud.PocketCountText.Get()->GetText(), "");
    EXPECT_FALSE(hud.PocketDurabilityFrame.Get()->ActiveSelf()) << "a plain item shows no durability";
    // Two is the smallest count that brings the badge up. The same item is shown again, so only
    // the count can have made the difference.
    hud.ShowPocketItem(&item, 2);
    EXPECT_TRUE(badge->Enabled());
    EXPECT_EQ(hud.PocketCountText.Get()->GetText(), "2");
    // Filling the pocket must leave the weapon side alone: the player still has no weapon, so the
    // marker stays.
    EXPECT_TRUE(hud.NoWeaponAmmoMarker.Get()->ActiveSelf());
    hud.ShowPocketItem(nullptr, 0);
    EXPECT_FALSE(hud.PocketButton.Get()->GetGameObject().ActiveSelf()) << "an empty pocket hides its button";
    // The item shown before had a repair of 50, and none of it may remain on the bar once the
    // pocket is empty.
    EXPECT_FLOAT_EQ(hud.PocketRepairBar.Get()->FillAmount(), 0);
}

TEST(PocketUseBags, ABagGoesOnOnlyWhenNoItemWouldBeLeftWithoutASlot) {
    struct Case {
        // Every row agrees with offered + empty > equipped, where the one slot to spare is for the
        // bag that comes off. Going from 10 to 6 with 4 empty gives 10, which is not more than 10,
        // so it fails; with 5 empty it gives 11 and fits. A bigger bag makes that room itself: 12
        // + 0 > 10.
        std::uint32_t equipped, offered, empty;
        bool fits;
    };
    const Case cases[] = {
        {0, 6, 0, true},    // no bag on
        {10, 12, 3, true},  // a bigger bag
        {10, 12, 0, true},
        {10, 6, 3, false},  // four slots would go, three are empty
        {10, 6, 4, false},
        {10, 6, 5, true},
        {10, 10, 0, false},  // the same size takes nothing away but there is no room for the old bag
        {10, 10, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::PocketUse::BagFits(c.equipped, c.offered, c.empty), c.fits)
            << c.equipped << " on, " << c.offered << " offered, " << c.empty << " empty";
}

TEST(LocationHudRun, ASecondControllerDestroysItselfAndTheButtonsActOnce) {
    platform::testing::TemporaryFolder data;
    HudRun run(data.Path());
    ASSERT_TRUE(run.Started());
    EnteredLog entered;
    // Subscribed before the scene is entered, because the arrival is announced while Enter is
    // still running its frames.
    run.Bus().Subscribe<game::LocationEnteredEvent>(&entered, &EnteredLog::On);
    ASSERT_TRUE(run.Enter("bunker_01"));
    EXPECT_EQ(entered.count, 1) << "the arrival is announced once";
    run.Bus().Unsubscribe<game::LocationEnteredEvent>(&entered, &EnteredLog::On);
    LocationSceneController& first = run.Hud();

    // A second controller aimed at the same buttons.
    platform::GameObject& go = platform::GameObject::Create("SecondHud");
    // The object is kept inactive so that the second controller wakes with its buttons already
    // set. Otherwise it would have nothing to bind to and the test would prove nothing.
    go.SetActive(false);
    LocationSceneController& second = go.AddComponent<LocationSceneController>();
    second.AttackButton = first.AttackButton.Get();
    second.PocketButton = first.PocketButton.Get();
    // The object is expected to be gone after the next frames, so only this weak reference may be
    // asked about it. The references go and second must not be used past that point.
    platform::WeakRef<platform::GameObject> secondObject(&go);
    go.SetActive(true);
    run.game.Engine().StepFrames(2);
    EXPECT_EQ(secondObject.Get(), nullptr) << "the second controller's object is gone";
    EXPECT_EQ(LocationSceneController::Instance(), &first);

    NamedLog log;
    run.Bus().Subscribe<game::events::NamedData>(&log, &NamedLog::On);
    // A click and then a full hold are played on the same button. Only the click may put a name on
    // the bus, and a second set of listeners would show up as a second name.
    HudRun::Click(*first.AttackButton.Get());
    HudRun::Press(*first.AttackButton.Get());
    run.game.Engine().StepFrames(2);
    HudRun::Release(*first.AttackButton.Get());
    run.Bus().Unsubscribe<game::events::NamedData>(&log, &NamedLog::On);
    EXPECT_EQ(log.names, std::vector<std::string>{"AttackButton"}) << "one click message, from the first controller";
    EXPECT_FALSE(first.AttackHeld());
}

TEST(LocationHudRun, AHudDestroyedWhileHoldingHearsTheCharacterNoMore) {
    platform::testing::TemporaryFolder data;
    HudRun run(data.Path());
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.Enter("bunker_01"));
    LocationSceneController& hud = run.Hud();
    platform::Button* attack = hud.AttackButton.Get();
    // Both buttons are held when the HUD is destroyed, so it has to go while two holds are still
    // in progress.
    HudRun::Press(*attack);
    hud.InteractionButton.Get()->SetInteractable(true);
    HudRun::Press(*hud.InteractionButton.Get());
    run.game.Engine().StepFrames(2);
    // From here on hud and attack may refer to destroyed objects, so the rest of the test goes
    // through the static instances.
    platform::Destroy(hud.GetGameObject());
    run.game.Engine().StepFrames(2);
    EXPECT_EQ(LocationSceneController::Instance(), nullptr);

    // The character goes on raising what the HUD followed.
    game::PlayerMainCharacterController& player = *game::PlayerMainCharacterController::Instance();
    // These calls raise the weapon, sneak, pocket and food changes with no HUD in the scene. There
    // is no value to compare: the test passes when nothing reaches the destroyed HUD.
    player.OnEquipmentDurabilityChanged(game::EquipmentSlotKind::Weapon, 0.5f, 20.0f);
    player.OnSneak();
    player.RefreshPocketItem();
    game::GameManager::Instance()->Stats().SetFood(10, true);
    run.game.Engine().StepFrames(3);
    // A new scene brings its own HUD, bound afresh.
    ASSERT_TRUE(run.Enter("bunker_01_floor1"));
    EXPECT_TRUE(run.Hud().Bound());
}

} // namespace
} // namespace locationstest
