// The adventurer's quest slots on the shipped home: the window offers a
// delivery in the popup, accepting it sets the week's limit and its two
// reminders, the item in hand unlocks the follow-up, and the window takes the
// delivery. Deadlines read back at start, the finished-quest limit, the shown
// flag, the box rule and slots the catalogues do not know.
#include <gtest/gtest.h>

#include "game/core/manager/GameManager.h"
#include "game/items/InventoryItemBase.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/progression/quests/slots/QuestSlotsHome.h"

namespace {

using game::QuestSlotStatus;
using questtest::QuestSlotsHome;

constexpr std::int64_t kDayMs = 24 * 3600 * 1000LL;

// Uses the game's own UTC time, so expected deadlines are built on the same clock as the stored
// ones.
platform::DateTime Now() { return services::TimeService::UtcNow(); }

// Fixture for the way of slot 0 from offer to delivery. The tests change the slots through the
// window and the item bag, or write saved keys and reboot to see how a start reads them.
class AdventurerSlots : public QuestSlotsHome {
protected:
    // The window offers slot 0 (the only open one of a new game); the player agrees.
    void AcceptFirst() {
        // The same use of the window either offers or delivers. Here nothing is in hand, so it
        // opens the popup, and agreeing moves the slot to Agree.
        UseWindow();
        ASSERT_TRUE(Popup().IsShown());
        ASSERT_EQ(Popup().Index(), 0);
        Popup().agreeButton.Get()->onClick.Invoke();
        ASSERT_EQ(Slot(0).status, QuestSlotStatus::Agree);
    }
};

TEST_F(AdventurerSlots, TheWindowOffersADeliveryThatRunsAWeekAndEndsWithTheItemHandedOver) {
    // Taken before the accept and compared exactly below, so the clock must stand still while the
    // popup is answered.
    const platform::DateTime accepted = Now();
    AcceptFirst();
    EXPECT_EQ(Popup().titleText.Get()->text, "PINERY") << "the place in capitals";
    const std::string& message = Popup().messageText.Get()->text;
    EXPECT_NE(message.find("Pinery"), std::string::npos) << message;
    EXPECT_EQ(message.find('{'), std::string::npos) << "a dynamic slot names its place and item: " << message;
    EXPECT_FALSE(Popup().IsShown());

    platform::DateTime end;
    ASSERT_TRUE(platform::DateTime::TryParse(game::PrefsStore::GetString("QuestTime_0"), end));
    EXPECT_EQ(end, accepted.AddDays(7));
    EXPECT_FALSE(game::PrefsStore::GetString(game::Quest::kNextKey).empty());
    EXPECT_EQ(bus->events, (std::vector<std::string>{"timer 0", "status 0 0"}));
    // A week is 168 hours, so half-time falls at 84 hours left and the second reminder at 4 hours
    // left, as the bodies below say.
    ASSERT_EQ(bus->scheduled.size(), 2u) << "half-time and four hours before the end";
    EXPECT_EQ(bus->scheduled[0].Notification.Id, 0);
    EXPECT_EQ(bus->scheduled[1].Notification.Id, 1) << "each reminder has its own id";
    EXPECT_EQ(bus->scheduled[0].Notification.Body, "The adventurer: your job ends in 84 hours");
    EXPECT_EQ(bus->scheduled[1].Notification.Body, "The adventurer: your job ends in 4 hours");
    EXPECT_EQ(bus->scheduled[1].Notification.TargetId, "0");
    EXPECT_EQ(Slots().CountUnshownActiveQuests(), 1);

    // The item arrives twice: the first makes it in hand and opens the follow-up.
    const std::uint32_t item = ItemOf(0);
    Give(item, 1);
    EXPECT_EQ(Slot(0).status, QuestSlotStatus::TakeItem);
    EXPECT_EQ(Slot(0).progress, 1);
    EXPECT_EQ(Slot(1).status, QuestSlotStatus::In) << "the follow-up of slot 0";
    EXPECT_EQ(game::PrefsStore::GetInt("QuestStatus_1"), 0);
    // A second copy must not move the status on or back: the slot is delivered only through the
    // window.
    Give(item, 1);
    EXPECT_EQ(Slot(0).status, QuestSlotStatus::TakeItem);

    // Dropping the events of the accept leaves only those of the delivery for the exact comparison
    // below.
    bus->events.clear();
    UseWindow();
    EXPECT_EQ(Slot(0).status, QuestSlotStatus::Success);
    // The saved number of Success. Together with the 0 saved for an open slot it is part of the
    // save format, so reordering the enum would break stored games.
    EXPECT_EQ(game::PrefsStore::GetInt("QuestStatus_0"), 4);
    EXPECT_EQ(game::PrefsStore::GetInt(game::Quest::kLimitKey), 1);
    EXPECT_EQ(game::PrefsStore::GetString(game::Quest::kNextKey), "") << "fewer than three done: the next one is free";
    EXPECT_EQ(game::PrefsStore::GetInt(game::Quest::kPreviousIndexKey), 0);
    // -1 means that no quest is current any more.
    EXPECT_EQ(Slots().QuestCurrentIndex(), -1);
    EXPECT_EQ(bus->events, (std::vector<std::string>{"status 0 1"}));
    EXPECT_FALSE(Popup().IsShown());
}

TEST_F(AdventurerSlots, TheAcceptedItemWaitsInABoxOfItsLocation) {
    AcceptFirst();
    const std::uint32_t item = ItemOf(0);
    // The accepted slot has to be saved before the scene changes, since the laboratory has a Quest
    // instance of its own to read it.
    game::PrefsStore::Save();
    platform::SceneManager::LoadScene("AbandonedLaboratory");
    // Waits for both the scene and its Quest instance, for a limited number of steps. From here on
    // the test reads Quest::Instance() instead of anything held from the home.
    ASSERT_TRUE(game->Engine().RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "AbandonedLaboratory" && game::Quest::Instance(); },
        600));
    Step(3);
    std::vector<game::BoxTrigger*> holding;
    for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>())
        for (const auto& cell : box->Items())
            if (cell && cell->ID() == item) holding.push_back(box);
    ASSERT_EQ(holding.size(), 1u) << "one box of the laboratory holds the item";
    EXPECT_NE(holding.front()->questMarker(), nullptr) << "and is marked";
    EXPECT_TRUE(game::Quest::Instance()->IsQuestItemHere(item));
    EXPECT_FALSE(game::Quest::Instance()->IsPlacingPending());
}

TEST_F(AdventurerSlots, AStartReadsBackEachDeadline) {
    struct Case {
        const char* name;
        std::string text;
        QuestSlotStatus after;
        bool logged;
    };
    const Case cases[] = {
        {"passed", Now().AddDays(-1).ToString(), QuestSlotStatus::In, false},
        {"still ahead", Now().AddDays(1).ToString(), QuestSlotStatus::Agree, false},
        {"unreadable", "the day after tomorrow", QuestSlotStatus::Agree, true},
    };
    for (const Case& c : cases) {
        // The passed deadline puts the slot back to In, so the next case has to accept again. The
        // case after that finds it still running and keeps it.
        if (Slot(0).status != QuestSlotStatus::Agree) AcceptFirst();
        // Overwrites the deadline the accept stored; the reboot below is what reads it back.
        game::PrefsStore::SetString("QuestTime_0", c.text);
        game::PrefsStore::Save();
        Reboot();
        EXPECT_EQ(Slot(0).status, c.after) << c.name;
        // The aside key must equal the text exactly when the case is the unreadable one, so this
        // also fails if a readable deadline is put aside.
        EXPECT_EQ(game::PrefsStore::GetString("QuestTime_0_Unreadable") == c.text, c.logged)
            << c.name << ": an unreadable limit is kept aside";
        if (c.after == QuestSlotStatus::In) {
            EXPECT_EQ(game::PrefsStore::GetString(game::Quest::kNextKey), "") << c.name;
            EXPECT_EQ(game::PrefsStore::GetString("QuestTime_0"), "") << c.name;
            EXPECT_EQ(bus->events, std::vector<std::string>{}) << c.name << ": expired before the test listened";
        } else {
            EXPECT_EQ(game::PrefsStore::GetString("QuestTime_0"), c.text) << c.name << ": left alone";
        }
    }
}

TEST_F(AdventurerSlots, AnAcceptSurvivesASavePointAndARestart) {
    AcceptFirst();
    const std::string end = game::PrefsStore::GetString("QuestTime_0");
    game::PrefsStore::Save();
    Reboot();
    EXPECT_EQ(Slot(0).status, QuestSlotStatus::Agree);
    EXPECT_EQ(game::PrefsStore::GetString("QuestTime_0"), end);
    // TimeLeft can be empty, so it is checked before it is dereferenced.
    ASSERT_TRUE(Slots().TimeLeft(0));
    // Leaves an hour for time passing during the restart: more than 167 of the 168 hours must
    // remain.
    EXPECT_GT(Slots().TimeLeft(0)->TotalHours(), 24 * 7 - 1);
}

TEST_F(AdventurerSlots, TheThirdFinishedQuestStillFreesTheNextButTheFourthWaits) {
    struct Case {
        int limit;
        bool nextCleared;
    };
    // The limit is the number of quests finished before this delivery. Starting at 2, the delivery
    // makes 3 and the next quest is free; starting at 3, it makes 4 and the waiting time stays
    // stored.
    for (const Case c : {Case{2, true}, Case{3, false}}) {
        Reboot();
        game::PrefsStore::SetInt(game::Quest::kLimitKey, c.limit);
        if (Slot(0).status != QuestSlotStatus::In) {
            // Delivered in the previous case: slot 1 opened after it.
            UseWindow();
            Popup().agreeButton.Get()->onClick.Invoke();
        } else {
            AcceptFirst();
        }
        // Asked of the slots rather than assumed to be 0, because the second case runs a later
        // slot.
        const int index = Slots().QuestCurrentIndex();
        // Read before the delivery, as the second case must find exactly this text unchanged
        // afterwards.
        const std::string next = game::PrefsStore::GetString(game::Quest::kNextKey);
        ASSERT_FALSE(next.empty());
        Give(ItemOf(index), 1);
        UseWindow();
        EXPECT_EQ(Slot(index).status, QuestSlotStatus::Success) << c.limit;
        EXPECT_EQ(game::PrefsStore::GetString(game::Quest::kNextKey), c.nextCleared ? "" : next) << c.limit;
        EXPECT_EQ(game::PrefsStore::GetInt(game::Quest::kLimitKey), c.limit + 1);
    }
}

TEST_F(AdventurerSlots, ASlotIsMarkedShownOnce) {
    int raised = 0;
    platform::Connection counted = Slots().QuestShowed.Connect([&] { ++raised; });
    Slots().MarkSlotShown(0);
    Slots().MarkSlotShown(0);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(game::PrefsStore::GetInt("QuestShowed_0"), 1);
    EXPECT_TRUE(Slot(0).IsShowed);
}

TEST_F(AdventurerSlots, OnlyTheRunningSlotsOfThisSceneAndDifficultyWantTheirItem) {
    AcceptFirst();
    const std::uint32_t item = ItemOf(0);
    struct Case {
        const char* scene;
        game::Difficulty difficulty;
        std::uint32_t item;
        bool wanted;
    };
    // The first row matches in scene, difficulty and item; each other row changes just one of the
    // three, and that is enough to refuse.
    const Case cases[] = {
        {"AbandonedLaboratory", game::Difficulty::None, item, true},
        {"AbandonedLaboratory", game::Difficulty::Easy, item, false},
        {"Level02", game::Difficulty::None, item, false},
        {"AbandonedLaboratory", game::Difficulty::None, 21, false},
    };
    for (const Case& c : cases) {
        Slots().SetCurrentPlace(c.scene, c.difficulty);
        EXPECT_EQ(Slots().IsQuestItemHere(c.item), c.wanted) << c.scene << " " << static_cast<int>(c.difficulty);
    }
    Give(item, 1);
    // Sets the place that matched in the first row again, so only the item in hand can explain the
    // refusal.
    Slots().SetCurrentPlace("AbandonedLaboratory", game::Difficulty::None);
    EXPECT_FALSE(Slots().IsQuestItemHere(item)) << "in hand: no box keeps it any more";
}

TEST_F(AdventurerSlots, ASlotTheCataloguesDoNotKnowKeepsItsPlaceAndItsKeys) {
    // Item 9999 stands for one that is not in the catalogues. Slot 7 then goes inert at the next
    // start, while slot 8 must still load normally.
    game::PrefsStore::SetInt("QuestItem_7", 9999);
    game::PrefsStore::Save();
    Reboot();
    EXPECT_TRUE(Slots().IsInert(7));
    EXPECT_FALSE(Slots().IsInert(8));
    ASSERT_EQ(Slots().Slots().size(), 44u) << "no slot moves down";
    // Compares slot 8 with its own saved key: had the inert slot been dropped, the entries behind
    // it would have moved down by one and no longer matched their keys.
    EXPECT_EQ(Slot(8).item->item, game::PrefsStore::GetInt("QuestItem_8"));
    EXPECT_EQ(Slot(20).type, game::QuestSlotType::Kill_All) << "the raiders' block still starts at 20";
    // A delivery of the dynamic slot 0 saves every slot: not over the inert one.
    AcceptFirst();
    Give(ItemOf(0), 1);
    UseWindow();
    // Saving all slots must pass over the inert one, or its unknown item would be overwritten and
    // lost.
    EXPECT_EQ(game::PrefsStore::GetInt("QuestItem_7"), 9999);
    EXPECT_FALSE(Slots().IsQuestItemHere(9999));
}

TEST_F(AdventurerSlots, TheDrawEndsWhenEveryOpenSlotAsksForTheLastItem) {
    // All five slots are open and ask for the same item, and the previous quest is slot 0, which
    // asks for it too. A draw that insisted on an item other than the last would find none and
    // never end.
    for (int i = 0; i < 5; ++i) {
        game::PrefsStore::SetInt(game::Quest::Key("QuestStatus_", i), 0);
        game::PrefsStore::SetInt(game::Quest::Key("QuestItem_", i), 235);
        game::PrefsStore::SetInt(game::Quest::Key("QuestBlueprint_", i), 175);
    }
    game::PrefsStore::SetInt(game::Quest::kPreviousIndexKey, 0);
    game::PrefsStore::Save();
    Reboot();
    UseWindow();
    EXPECT_TRUE(Popup().IsShown());
    // Which slot is drawn is left open; it only has to be one of the five prepared.
    EXPECT_GE(Slots().QuestCurrentIndex(), 0);
    EXPECT_LT(Slots().QuestCurrentIndex(), 5);
}

} // namespace
