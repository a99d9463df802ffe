// The player's HUD pieces on the shipped forest: the auto button, the death
// popup with its three buttons, the reanimation drone, and the player's own
// ragdoll falling at death and standing again at a revival; going home from
// the popup gives back walking and health.

#include <gtest/gtest.h>

#include <cmath>

#include "game/actors/character/RagdollDie.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioLog.h"
#include "platform/engine/ObjectApi.h"
#include "screens/hud/actions/AutoPlayHudButton.h"
#include "screens/hud/player/DeathPopupView.h"
#include "screens/hud/player/ReanimationDroneView.h"
#include "screens/inventory/InventoryUIManager.h"
#include "platform/input/InputScript.h"
#include "tests/screens/inventory/StatsRows.h"
#include "ui/windows/UIWindow.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "tests/game/player/ForestRun.h"

namespace playertest {
namespace {

using gametest::Only;

// Fixture for the HUD tests. SetUp leaves the player idle and resolves the scene's one death popup
// and one drone into raw pointers. The fixture does not own those objects, so a test that destroys
// one or leaves the forest must not read its pointer afterwards. The helpers press buttons through
// onClick and read visibility from the active flags, so the tests need no pointer input.
class PlayerHud : public ForestRun {
protected:
    void SetUp() override {
        ForestRun::SetUp();
        // The tests start from Idle because auto collect refuses to start while the player is
        // moving. The null check covers the first frames, before the movement controller is there.
        // The wait stops as soon as the condition holds, and 120 is its limit.
        ASSERT_TRUE(Game().Engine().RunUntil(
            [] { return Player().Movement() && Player().Movement()->State() == game::CharacterState::Idle; }, 120));
        popup = Only<game::hud::DeathPopupView>();
        drone = Only<game::hud::ReanimationDroneView>();
        ASSERT_NE(popup, nullptr) << "one death popup on the HUD";
        ASSERT_NE(drone, nullptr) << "one drone on the HUD";
    }
    static void Click(const platform::WeakRef<platform::Button>& button) {
        // A failed ASSERT returns from this helper alone, so the calling test carries on with its
        // next line. The return value is void because gtest's fatal assertions require it.
        ASSERT_NE(button.Get(), nullptr);
        button.Get()->onClick.Invoke();
    }
    // A missing panel reads as hidden. The tests therefore also look for a true reading, since a
    // false one would not tell a hidden popup from an unbound one.
    bool PopupShown() const { return popup->panel.Get() && popup->panel.Get()->ActiveSelf(); }
    bool DroneShown() const { return drone->drone.Get() && drone->drone.Get()->ActiveSelf(); }
    bool EffectShown() const { return drone->reanimationEffect.Get() && drone->reanimationEffect.Get()->ActiveSelf(); }
    // Dies and waits out the popup's delay.
    void DieAndWaitForThePopup() {
        Kill();
        ASSERT_TRUE(PlayerDown());
        // The extra 0.2 s keeps the check clear of the exact moment the delay runs out, where one
        // frame more or less would decide the result.
        StepSeconds(game::PlayerDeathController::kPopupDelaySeconds + 0.2f);
        ASSERT_TRUE(PopupShown());
    }

    game::hud::DeathPopupView* popup = nullptr;
    game::hud::ReanimationDroneView* drone = nullptr;
};

TEST_F(PlayerHud, TheAutoButtonStartsAutoCollectAndStopsItForThePlayer) {
    // The action bar's auto button is the forest's one.
    auto* button = Only<game::hud::AutoPlayHudButton>();
    ASSERT_NE(button, nullptr);
    // The button component is fetched from the same object as the HUD script, so invoking onClick
    // below goes through the wiring a real press uses.
    platform::Button* widget = button->GetGameObject().GetComponent<platform::Button>();
    ASSERT_NE(widget, nullptr);
    platform::GameObject* mark = button->activeMark.Get();
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->ActiveSelf());

    widget->onClick.Invoke();
    EXPECT_TRUE(Player().IsAutoCollectEnabled());
    EXPECT_TRUE(mark->ActiveSelf()) << "the button shows the run";
    Steps(90);
    EXPECT_TRUE(Player().IsAutoCollectEnabled()) << "the forest has enough to do";
    // This has to hold before the stop. AttackHeld would read false anyway if the run had never
    // started a fight, and the check after the second press would then prove nothing.
    ASSERT_TRUE(Player().AttackHeld()) << "by now the run fights the walkers by the spawn";
    // The same button both starts and stops: a press while a run is on ends it with the reason
    // "Player".
    widget->onClick.Invoke();
    EXPECT_FALSE(Player().IsAutoCollectEnabled());
    EXPECT_FALSE(Player().AttackHeld()) << "stopping the run ends its fight";
    EXPECT_FALSE(mark->ActiveSelf());
    // An entry reads state, then reason. The start has no reason, which is why its text ends in a
    // colon.
    EXPECT_EQ(Trail().Starting("Auto:"), (std::vector<std::string>{"Auto:Start:", "Auto:FINISH:Player"}));

    // A run ended by the game (here a death) also clears the button.
    widget->onClick.Invoke();
    ASSERT_TRUE(mark->ActiveSelf());
    Kill();
    EXPECT_FALSE(mark->ActiveSelf());
    // The trail still holds the two entries of the first run and the second run's start, so the
    // last entry alone is compared.
    EXPECT_EQ(Trail().Starting("Auto:").back(), "Auto:FINISH:Death");
}

TEST_F(PlayerHud, ThePopupShowsTheTimeSurvivedAndTheReanimators) {
    SetReanimators(2);
    // The start of this life is set 3725 seconds back: 3600 + 2 * 60 + 5, which the label must
    // show as "1 h 2 m 5 s".
    Death().SetData(0, false, now - 3725);
    // Emptied before the death, so a sound played earlier in the run cannot satisfy the check
    // below.
    platform::AudioLog::Clear();
    Kill();
    // The two steps bracket the delay: the first stops 0.2 s short of it, and the next 0.4 s ends
    // 0.2 s past it.
    StepSeconds(game::PlayerDeathController::kPopupDelaySeconds - 0.2f);
    EXPECT_FALSE(PopupShown()) << "the popup waits its delay";
    StepSeconds(0.4f);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(popup->surviveTimeLabel.Get()->GetText(), "1 h 2 m 5 s");
    ASSERT_EQ(popup->reanimatorLabels.size(), 1u);
    EXPECT_EQ(popup->reanimatorLabels[0].Get()->GetText(), "2");
    bool played = false;
    // The event must come from the popup's own source, matched by instance id. Another sound
    // played around the death does not count.
    for (const platform::AudioEvent& e : platform::AudioLog::Events())
        if (e.kind == platform::AudioEventKind::Play && e.sourceId == popup->sound.Get()->GetInstanceID()) played = true;
    EXPECT_TRUE(played) << "the popup's sound";
}

TEST_F(PlayerHud, TheDroneFliesInRevivesThePlayerAndFliesAway) {
    SetReanimators(1);
    game::RagdollDie* ragdoll = Player().GetGameObject().GetComponent<game::RagdollDie>();
    ASSERT_NE(ragdoll, nullptr) << "the player's body carries a ragdoll";
    game::RagdollParts* parts = ragdoll->ragdollParts.Get();
    ASSERT_NE(parts, nullptr);
    // An empty list would let the loops over the bodies pass without checking anything.
    ASSERT_FALSE(parts->rigidbodies.empty());
    // Kinematic bodies are not moved by forces, so the animator keeps control of the pose while
    // the player lives. Death has to flip both sides together: animator off and bodies dynamic.
    // The revival flips them back.
    for (const auto& body : parts->rigidbodies) EXPECT_TRUE(body.Get()->IsKinematic()) << "still while alive";

    DieAndWaitForThePopup();
    EXPECT_FALSE(Player().GetAnimator()->Enabled()) << "the body fell as a ragdoll";
    for (const auto& body : parts->rigidbodies) EXPECT_FALSE(body.Get()->IsKinematic());

    Click(popup->reanimateButton);
    EXPECT_FALSE(PopupShown()) << "the popup hides for the drone";
    EXPECT_TRUE(DroneShown());
    Click(popup->reanimateButton);  // a second press while it flies spends nothing more
    // Stops 0.2 s before approach and reanimation are both over. The 0.4 s step further down then
    // crosses that moment.
    StepSeconds(drone->approachDuration + drone->reanimationDuration - 0.2f);
    EXPECT_TRUE(PlayerDown()) << "not before the reanimation ends";
    // The reanimator is spent at the revival, not at the press, so the count is still 1 in
    // mid-flight.
    EXPECT_EQ(Currency().ReanimatorsCount(), 1);
    StepSeconds(0.4f);
    EXPECT_FALSE(PlayerDown());
    // Going from 1 to 0 with a single "Revived" entry shows that the second press neither spent a
    // reanimator nor started another revival.
    EXPECT_EQ(Currency().ReanimatorsCount(), 0);
    EXPECT_EQ(Trail().Starting("Revived:"), (std::vector<std::string>{"Revived:UsingDrones"}));
    EXPECT_TRUE(Player().GetAnimator()->Enabled()) << "the revived body stands under the animator";
    for (const auto& body : parts->rigidbodies) EXPECT_TRUE(body.Get()->IsKinematic());
    // The player is back on his feet before the departure begins, so the drone stays visible for
    // departureDuration after the revival.
    EXPECT_TRUE(DroneShown()) << "flying away";
    StepSeconds(drone->departureDuration + 0.2f);
    EXPECT_FALSE(DroneShown());
    EXPECT_FALSE(PopupShown());
}

TEST_F(PlayerHud, WithoutReanimatorsTheDroneButtonKeepsThePopupAndGoHomeRespawns) {
    SetReanimators(0);
    DieAndWaitForThePopup();
    // With a count of 0 the press must not start a flight. The popup stays up, so the player can
    // still choose to go home.
    Click(popup->reanimateButton);
    EXPECT_TRUE(PopupShown()) << "the shop opens over the popup";
    EXPECT_FALSE(DroneShown());
    Click(popup->buyButton);
    EXPECT_TRUE(PopupShown());
    // Neither the refused drone nor the buy button may bring the player back. Going home below is
    // the first revival in this test.
    EXPECT_TRUE(Trail().Starting("Revived:").empty());

    Click(popup->respawnButton);
    EXPECT_FALSE(PopupShown());
    Steps(5);
    // Going home does two things: it asks for the home location and publishes a revival marked as
    // made without drones.
    EXPECT_EQ(Trail().Starting("Load:"), (std::vector<std::string>{"Load:HomeLocation"}));
    EXPECT_EQ(Trail().Starting("Revived:"), (std::vector<std::string>{"Revived:WithoutDrones"}));
}

// Going home from the popup: the player stands at home, alive, walks on W,
// and the Stats window reads full health.
TEST_F(PlayerHud, GoingHomeFromThePopupGivesBackWalkingAndHealth) {
    SetReanimators(0);
    DieAndWaitForThePopup();
    Click(popup->respawnButton);
    // The player is looked up anew on each pass, because the location change replaces the scene
    // and there may be no instance for a while. The scene name is tested first, so an idle player
    // in the forest cannot end the wait.
    ASSERT_TRUE(Game().Engine().RunUntil(
        [] {
            auto* player = game::PlayerMainCharacterController::Instance();
            return platform::SceneManager::GetActiveScene().name == "HomeLocation" && player && player->Movement() &&
                   player->Movement()->State() == game::CharacterState::Idle;
        },
        600));
    Steps(30);
    EXPECT_FALSE(Death().IsDead());
    EXPECT_FALSE(PlayerDown());
    EXPECT_EQ(game::GameManager::Instance()->Stats().HP(), 100.0f);

    const platform::Vector3 from = Player().GetTransform().Position();
    platform::InputScript().Press(platform::KeyCode::W).Wait(30).Release(platform::KeyCode::W).Play();
    Steps(35);
    const platform::Vector3 to = Player().GetTransform().Position();
    // Either ground axis counts, since the world direction of W depends on the camera. Height is
    // left out, so settling on the floor is not taken for walking.
    EXPECT_GT(std::abs(to.x - from.x) + std::abs(to.z - from.z), 0.5f) << "W walks the player";

    auto* manager = game::inventory::InventoryUIManager::instance();
    ASSERT_NE(manager, nullptr);
    game::windows::UIWindow* window = manager->statsWindow.Get();
    ASSERT_NE(window, nullptr);
    window->Show();
    // Gives the window frames to fill its rows before they are read.
    Steps(2);
    auto* stats = window->GetGameObject().GetComponent<game::inventory::StatsWindowUI>();
    ASSERT_NE(stats, nullptr);
    const std::vector<std::string> rows = inventorytest::LifeRows(*stats);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "Health=100/100");
    gametest::ExpectNoErrors(Game().log);
}

// The flight is the view's own routine: the HUD gone mid-flight takes it
// along, and the player stays down for the next location to respawn.
TEST_F(PlayerHud, ADroneDestroyedInFlightRevivesNobody) {
    SetReanimators(1);
    DieAndWaitForThePopup();
    Click(popup->reanimateButton);
    StepSeconds(1.0f);
    // From here the drone pointer is stale. The checks below use the player, the currency and the
    // trail instead.
    platform::Destroy(drone->GetGameObject());
    StepSeconds(5.0f);
    EXPECT_TRUE(PlayerDown());
    // The reanimator is paid for at the revival, so a flight cut short costs nothing.
    EXPECT_EQ(Currency().ReanimatorsCount(), 1);
    EXPECT_TRUE(Death().IsDead());
    EXPECT_TRUE(Trail().Starting("Revived:").empty());
}

// Days and hours appear when they are not zero, while minutes and seconds are always written. So
// 86400 gives "1 d 0 m 0 s" with the zero hours skipped, and 90061 = 86400 + 3600 + 60 + 1 uses
// all four parts. A negative span is shown as zero.
TEST(DeathPopupText, DaysAndHoursOnlyWhenTheyCount) {
    const struct {
        std::int32_t seconds;
        const char* text;
    } cases[] = {
        {0, "0 m 0 s"},          {59, "0 m 59 s"},         {60, "1 m 0 s"},
        {3600, "1 h 0 m 0 s"},   {3725, "1 h 2 m 5 s"},    {86399, "23 h 59 m 59 s"},
        {86400, "1 d 0 m 0 s"},  {90061, "1 d 1 h 1 m 1 s"}, {172800 + 59, "2 d 0 m 59 s"},
        {-5, "0 m 0 s"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::hud::DeathPopupView::SurviveTimeText(c.seconds), c.text) << c.seconds;
}

// The flight driven frame by frame on the shipped HUD's drone, over a dead player.
TEST_F(PlayerHud, TheFlightPhasesReviveOnceAndNeverOnTheWayOut) {
    SetReanimators(2);
    Kill();
    ASSERT_TRUE(PlayerDown());
    const platform::Vector3 player = Player().GetTransform().Position();
    // The flight is started directly, without the popup. No engine frames are stepped after this,
    // so the Advance calls alone decide how much time passes.
    drone->StartFlight(player);
    EXPECT_TRUE(DroneShown());
    EXPECT_EQ(drone->State(), game::hud::DroneState::MoveToPlayer);
    EXPECT_LT(platform::Vector3::Distance(drone->drone.Get()->GetTransform().Position(), player + drone->startOffset), 1e-3f);

    // A frame longer than the approach: the next frame places the drone exactly at its hover point.
    drone->Advance(drone->approachDuration + 1.0f);
    drone->Advance(0.0f);
    EXPECT_EQ(drone->State(), game::hud::DroneState::Reanimation);
    EXPECT_LT(platform::Vector3::Distance(drone->drone.Get()->GetTransform().Position(), player + drone->approachOffset), 1e-4f);
    EXPECT_TRUE(EffectShown());

    // Reaches the duration exactly, which is not yet enough. It also shows that the extra second
    // of the approach frame is not carried over: if it were, the revival would already have come
    // here.
    drone->Advance(drone->reanimationDuration);
    EXPECT_TRUE(PlayerDown()) << "the reanimation must be exceeded, not just reached";
    drone->Advance(0.01f);
    EXPECT_FALSE(PlayerDown());
    EXPECT_EQ(drone->State(), game::hud::DroneState::MoveFromPlayer);
    EXPECT_FALSE(EffectShown());
    // Forty frames of 0.1 s make 4 s, enough to finish the departure and go on past it. The single
    // "Revived" entry below shows that the way out revives nobody again.
    for (int i = 0; i < 40; ++i) drone->Advance(0.1f);
    EXPECT_EQ(drone->State(), game::hud::DroneState::None);
    EXPECT_FALSE(DroneShown());
    EXPECT_EQ(Trail().Starting("Revived:"), (std::vector<std::string>{"Revived:UsingDrones"}));
    EXPECT_EQ(Currency().ReanimatorsCount(), 1) << "one reanimator for one flight";
}

TEST_F(PlayerHud, ANewStartRestartsTheFlightFromTheBeginning) {
    SetReanimators(1);
    Kill();
    const platform::Vector3 player = Player().GetTransform().Position();
    drone->StartFlight(player);
    drone->Advance(1.0f);
    drone->Advance(1.0f);
    // Two seconds into the first flight. The restart must put back both the phase and the
    // position, so the drone is again at the player plus startOffset.
    drone->StartFlight(player);
    EXPECT_EQ(drone->State(), game::hud::DroneState::MoveToPlayer);
    EXPECT_LT(platform::Vector3::Distance(drone->drone.Get()->GetTransform().Position(), player + drone->startOffset), 1e-3f);
}

} // namespace
} // namespace playertest
