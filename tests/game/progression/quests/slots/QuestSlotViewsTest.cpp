// The quest popup and the NPC dialog line of the shipped home, driven through
// their buttons and checked by the texts they show.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "screens/inventory/npc/QuestDialog.h"
#include "tests/game/progression/quests/slots/QuestSlotsHome.h"

namespace {

using game::QuestSlotStatus;
using game::QuestSlotType;
using questtest::QuestSlotsHome;

class QuestSlotViews : public QuestSlotsHome {
protected:
    static game::inventory::QuestDialog& Dialog() { return On<game::inventory::QuestDialog>("QuestDialog"); }
};

// Each case sets the type on a copy of slot 0, so the shipped slot stays as it was. The empty
// lambda is the pending action ShowSlot takes; this test never runs it, as it leaves by the close
// button.
TEST_F(QuestSlotViews, OnlyDynamicSlotsFillTheirPlaceholders) {
    struct Case {
        QuestSlotType type;
        bool location;
        bool item;
    };
    for (const Case c : {Case{QuestSlotType::Dynamic, true, true}, Case{QuestSlotType::DynamicLocation, true, false},
                         Case{QuestSlotType::Static, false, false}}) {
        game::QuestTask slot = Slot(0);
        slot.type = c.type;
        Popup().ShowSlot(slot, [] {});
        const std::string& text = Popup().messageText.Get()->text;
        // The flags say which placeholders must be gone: a DynamicLocation text has lost
        // {location} but still shows {item} as written, while a Static text keeps both.
        EXPECT_EQ(text.find("{location}") == std::string::npos, c.location) << text;
        EXPECT_EQ(text.find("{item}") == std::string::npos, c.item) << text;
        EXPECT_EQ(Popup().conclusionText.Get()->text, "Will you take the job?");
        // Closing in each round means the next case has to bring the popup up again by itself.
        Popup().closeButton.Get()->onClick.Invoke();
        EXPECT_FALSE(Popup().IsShown());
    }
}

TEST_F(QuestSlotViews, APendingActionRunsOnceInsteadOfTheAccept) {
    int agreed = 0;
    Slots().ShowFirstQuestPopup([&] { ++agreed; });
    ASSERT_TRUE(Popup().IsShown());
    // With an action pending the button runs that action and closes the popup but leaves the slot
    // In. The second click below finds none pending, so it accepts the shown slot and the counter
    // stays at 1.
    Popup().agreeButton.Get()->onClick.Invoke();
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(Popup().HasPendingAction());
    EXPECT_EQ(Slot(0).status, QuestSlotStatus::In) << "the adventurer's quest is not accepted";
    EXPECT_FALSE(Popup().IsShown());
    Slots().ShowQuestPopup();
    // The popup must show slot 0 here, because the accept below is read from that slot.
    ASSERT_EQ(Popup().Index(), 0);
    Popup().agreeButton.Get()->onClick.Invoke();
    EXPECT_EQ(agreed, 1) << "used up";
    EXPECT_EQ(Slot(0).status, QuestSlotStatus::Agree) << "the shown slot is accepted now";
}

TEST_F(QuestSlotViews, AgreeingOnARaiderSlotStartsNothing) {
    // Raider slots follow the adventurer's, so this is the second raider slot.
    const int raider = game::Quest::kAdventurerSlots + 1;
    Popup().ShowIndex(raider);
    // Unless the popup is really up, the unchanged status after the click would prove nothing.
    ASSERT_TRUE(Popup().IsShown());
    Popup().agreeButton.Get()->onClick.Invoke();
    EXPECT_EQ(Slot(raider).status, QuestSlotStatus::In);
    EXPECT_FALSE(Popup().IsShown());
    // This list holds status and timer events since SetUp, so an empty one means that neither
    // showing nor agreeing announced a start.
    EXPECT_EQ(bus->events, std::vector<std::string>{});
}

TEST_F(QuestSlotViews, TheDialogShowsTheTraderOnlyForHisNoTradeLine) {
    struct Case {
        const char* key;
        const char* title;
        const char* body;
        bool trader;
    };
    // The three cases are a trader line, an adventurer line whose placeholders stay unfilled, and
    // an unknown key, which gives an empty body under the adventurer's title and portrait.
    const Case cases[] = {
        {"Trader_NoTrade", "The trader", "We have no job for you now", true},
        {"Task_0", "The adventurer", "My {item} is still out at {location}. Bring it back to me and I will make it worth your while.", false},
        {"NoSuchLine", "The adventurer", "", false},
    };
    for (const Case& c : cases) {
        Slots().ShowDialog(c.key);
        EXPECT_EQ(Dialog().titleLabels.front().Get()->text, c.title) << c.key;
        EXPECT_EQ(Dialog().bodyText.Get()->text, c.body) << c.key;
        EXPECT_EQ(Dialog().portrait.Get()->sprite, c.trader ? Dialog().traderPortrait : Dialog().adventurerPortrait)
            << c.key;
    }
    // If both fields held the same sprite, the portrait checks in the loop would pass whichever
    // speaker was shown.
    EXPECT_NE(Dialog().traderPortrait, Dialog().adventurerPortrait);
}

} // namespace
