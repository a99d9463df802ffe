// The adventurer at home as shipped: the quest popup of a fresh game, the
// running quest's rows and time, a quest that runs out while nobody looks,
// a delivery and the interval after it, and the shared list window that
// answers only the one who opened it.

#include <gtest/gtest.h>

#include "game/core/manager/GameManagerRadioController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/progression/quests/slots/Quest.h"
#include "tests/game/progression/traders/NpcHome.h"

namespace npctest {
namespace {

using game::AdventurerController;
constexpr std::uint32_t kPistolAmmo = 48;

class ShippedAdventurer : public NpcHome {
protected:
    static std::int32_t Plot() { return game::GameManager::Instance()->Radio().PlotStatus(); }
    // The first quest offered and agreed to: 20 wood for 30 pistol rounds, 20 minutes, to the Old Mill.
    void AcceptFirstQuest() {
        // The fixed draw decides which quest comes, so the tests can rely on its id, amounts and
        // duration.
        UseFirst("AdventurerBench");
        ASSERT_TRUE(Popup().IsShown());
        Popup().agreeButton.Get()->onClick.Invoke();
        ASSERT_TRUE(Adventurer().IsAcceptedQuest());
    }
};

TEST_F(ShippedAdventurer, AFreshGameAsksInThePopupAndKeepsTheListShut) {
    UseFirst("AdventurerBench");
    EXPECT_TRUE(Popup().IsShown());
    EXPECT_FALSE(List().IsShown());
    EXPECT_EQ(game::PrefsStore::GetInt(AdventurerController::kBlueprintKey, 0), 1741);
    // The fallback is 9, so reading 0 proves that the key was stored and not merely absent.
    EXPECT_EQ(game::PrefsStore::GetInt(AdventurerController::kAcceptedKey, 9), 0);
    EXPECT_EQ(Plot(), 11);
    const game::QuestTask* slot = game::Quest::Instance()->GetFirstSlot();
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->item);
    EXPECT_EQ(static_cast<std::uint32_t>(slot->item->item), kWood) << "the popup names the first required item";
    EXPECT_EQ(slot->status, game::QuestSlotStatus::In);
    EXPECT_EQ(Popup().titleText.Get()->text, "OLD MILL") << "the place in capitals";
    EXPECT_NE(Popup().messageText.Get()->text.find("Old Mill"), std::string::npos);
    // A brace left in the text would mean a placeholder was not filled.
    EXPECT_EQ(Popup().messageText.Get()->text.find("{"), std::string::npos);

    // Later: the popup asks again at the next use.
    Popup().closeButton.Get()->onClick.Invoke();
    // No fixed draw this time: the quest already stored is asked again, so the id below must stay
    // 1741.
    Use("AdventurerBench");
    EXPECT_TRUE(Popup().IsShown());
    EXPECT_EQ(game::PrefsStore::GetInt(AdventurerController::kBlueprintKey, 0), 1741) << "the same quest";
}

TEST_F(ShippedAdventurer, AnAcceptedQuestShowsItsRowsAndCountsDown) {
    AcceptFirstQuest();
    EXPECT_EQ(game::Quest::Instance()->GetFirstSlot()->status, game::QuestSlotStatus::Agree);
    // 12 of the 20 needed: the row reads "12/20" and the button stays disabled.
    Give(kWood, 12);
    Use("AdventurerBench");
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(Texts(List().RequiredRows()), std::vector<std::string>{"12/20"});
    EXPECT_EQ(Texts(List().ResultRows()), std::vector<std::string>{"30/30"});
    EXPECT_FALSE(CanPress());
    // 20 minutes are 1200 seconds; the tolerance allows for the dropped fraction and small steps.
    EXPECT_NEAR(static_cast<double>(List().offerEndLabel.Get()->Remaining().Ticks() / platform::TimeSpan::TicksPerSecond),
                1200.0, 2.0);
}

TEST_F(ShippedAdventurer, AQuestRunningOutWhileClosedEndsWithinASecond) {
    AcceptFirstQuest();
    // One second short of the 1200, so the quest must still be running.
    Advance(1199 * kSecondMs);
    EXPECT_TRUE(Adventurer().IsAcceptedQuest());
    // Reaches 1200 exactly. The extra frame and second after it give the per-second check time to
    // notice; no window is opened in between, so nothing but the check can end the quest.
    Advance(1 * kSecondMs);
    Step();
    Advance(1 * kSecondMs);
    EXPECT_FALSE(Adventurer().IsAcceptedQuest()) << "ended by the per-second check";
    EXPECT_EQ(Plot(), -1);
    // -1 is stored when the quest ends; the fallback 0 would show that the key was missing.
    EXPECT_EQ(game::PrefsStore::GetInt(AdventurerController::kBlueprintKey, 0), -1);
    EXPECT_EQ(game::Quest::Instance()->GetFirstSlot()->status, game::QuestSlotStatus::Out);
    UseFirst("AdventurerBench");
    EXPECT_TRUE(Popup().IsShown()) << "a new quest at the next use";
    EXPECT_FALSE(List().IsShown());
}

TEST_F(ShippedAdventurer, ADeliveryPaysThenTheIntervalCountsDownAndHides) {
    AcceptFirstQuest();
    Give(kWood, 20);
    // Taken before the delivery, so rounds already in the bag do not spoil the sum.
    const std::uint32_t ammo = InBag(kPistolAmmo);
    Use("AdventurerBench");
    ASSERT_TRUE(CanPress());
    Press();
    EXPECT_EQ(InBag(kWood), 0u);
    EXPECT_EQ(InBag(kPistolAmmo), ammo + 30) << "all 30 result units";
    EXPECT_FALSE(List().IsShown());
    // The whole list is compared, so an extra event, a missing one or a changed order fails.
    EXPECT_EQ(heard->events,
              (std::vector<std::string>{"done 1741 Adventurer gave pistol_ammo took wood", "adventurer quest",
                                        "npc quest Adventurer"}))
        << "the companion's quest chain is at home, so the quest counts for it";
    EXPECT_EQ(Plot(), -1);

    // The interval is 300 seconds: 10 gone leave 290 on the countdown, and the 290 added further
    // down bring it to its end.
    Advance(10 * kSecondMs);
    Use("AdventurerBench");
    ASSERT_TRUE(CountdownShown()) << "within the interval";
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_NEAR(static_cast<double>(CountdownSeconds()), 290.0, 2.0);
    Advance(290 * kSecondMs);
    Step();
    Advance(1 * kSecondMs);
    EXPECT_FALSE(List().IsShown()) << "the window hides instead of offering";
    EXPECT_FALSE(Popup().IsShown());
}

// One press of the shared window runs only the exchange of whoever opened it.
TEST_F(ShippedAdventurer, OnePressRunsOnlyTheOpenersExchange) {
    AcceptFirstQuest();
    // Enough for both exchanges, 5 for the trade and 20 for the delivery. If one press ran both,
    // the bag would be at 0 and not at 20.
    Give(kWood, 25);
    UseFirst("Trader");
    ASSERT_TRUE(OfferShown());
    Press();
    EXPECT_EQ(InBag(kWood), 20u) << "the trade took its 5";
    EXPECT_TRUE(Adventurer().IsAcceptedQuest()) << "the delivery did not run";
    // Closed first, so that the adventurer's use opens the shared window afresh and the next press
    // belongs to him.
    List().Close();

    Use("AdventurerBench");
    ASSERT_TRUE(OfferShown());
    // Drops what the trade published, so the checks below see the second press alone.
    heard->events.clear();
    Press();
    EXPECT_EQ(InBag(kWood), 0u);
    ASSERT_FALSE(heard->events.empty());
    // rfind from position 0 matches only at the start of the text, so this asks whether the first
    // event begins with these words.
    EXPECT_EQ(heard->events.front().rfind("done 1741 Adventurer", 0), 0u) << "the delivery alone";
    for (const std::string& e : heard->events) EXPECT_EQ(e.find("trade"), std::string::npos) << e;
}

TEST_F(ShippedAdventurer, AHiddenWindowAnswersNoPress) {
    // The 5 wood would pay for the trade, so a press that got through would show in the bag.
    Give(kWood, 5);
    UseFirst("Trader");
    List().Close();
    EXPECT_FALSE(Trader().IsOpen());
    // Press reaches the click handlers even with the window closed, so the refusal has to come
    // from the code behind them and not from a disabled button.
    Press();
    EXPECT_EQ(InBag(kWood), 5u);
}

}  // namespace
}  // namespace npctest
