// The rewards controller over small tables with receivers that write down
// what reaches them: the dispatch of every action value, the order and the
// events of requests, rows refused at load and skipped at grant, the bag's
// overflow into the mail, OnRewarded re-entry, and the save of store grants.
#include <gtest/gtest.h>

#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/state/SaveController.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/monetisation/rewards/RewardsWorld.h"

namespace rewardstest {
namespace {

using A = RewardActionType;

// Start builds the controller over the given configs and item rows, and the fake receivers write
// each call as one line in a shared list. fake.Take() hands that list over and empties it, so each
// check covers only what happened since the last one. Order within a list is part of the
// expectation.
class RewardsControllerTest : public RewardsWorld {};

// Runs the dispatch by number, so it also covers values that no receiver handles. Gold, energy,
// reanimators and the bag are told the source; the mail and the others get only the count, if
// anything.
TEST_F(RewardsControllerTest, EveryActionValueReachesItsReceiverWithItsCountAndOnlyTheNamedOnesTheSource) {
    struct Case {
        std::int32_t action;
        std::string name;
        Calls expected;  // empty: refused, with an error naming the item
    };
    // Wood has the item id 21. Action 12 counts days and is turned into minutes, 7 x 1440 = 10080,
    // while action 15 passes its 7 on as minutes. Action 10 reads the loot box id from the item's
    // name, hence "12". Actions 14 and 18 are switches and drop the count.
    const std::vector<Case> cases = {
        {0, "wood", {}},
        {1, "wood", {"AddToMail 21 7"}},
        {2, "wood", {"AddGold 7 Src"}},
        {3, "wood", {}},
        {4, "wood", {}},
        {5, "wood", {}},
        {6, "wood", {"ExtendBoost 7"}},
        {7, "wood", {"AddEnergy 7 Src"}},
        {8, "wood", {"ExtendInfiniteEnergy 7"}},
        {9, "wood", {"AddReanimators 7 Src"}},
        {10, "12", {"LootboxGrant 12 7"}},
        {11, "wood", {"AddProvisions 7"}},
        {12, "wood", {"AddPremium 10080"}},
        {13, "wood", {"AddToBag 21 7 Src"}},
        {14, "wood", {"DisableAds"}},
        {15, "wood", {"AddPremium 7"}},
        {16, "wood", {"AddLevels 7"}},
        {17, "wood", {"AddExperience 7"}},
        {18, "wood", {"SetActivePremium"}},
        {19, "wood", {}},
    };
    ExpectError("is not paid");
    auto& rewards = Start({Pack(1)}, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Each case looks at its own lines only. Without this, the refusal of action 0 would still
        // be found by the next case, as both name item "wood" of reward 1.
        log.Clear();
        const game::RewardItem item = Item(1, static_cast<A>(c.action), c.name, 7);
        // The row is passed directly, so it needs no place in the table. The result, the recorded
        // call and the error line must agree: either it is paid and silent, or refused and logged.
        const bool paid = rewards.AddItem(item, "Src");
        EXPECT_EQ(fake.Take(), c.expected);
        EXPECT_EQ(paid, !c.expected.empty());
        EXPECT_EQ(log.Contains("Reward 1: item \"" + c.name + "\" is not paid: ActionType"), c.expected.empty());
    }
}

// A receiver that is absent is not a refusal: AddItem still answers true and nothing is called.
// This differs from an action that cannot be paid, which answers false.
TEST_F(RewardsControllerTest, ReceiversThatAreNotRegisteredGetNothing) {
    auto& rewards = Start({Pack(1)}, {});
    fake.passRegistered = fake.adsRegistered = false;
    for (A action : {A::DISABLE_AD, A::ADD_BATTLEPASS_LEVEL, A::ADD_BATTLEPASS_EXPERIENCE, A::BATTLEPASS_PREMIUM}) {
        SCOPED_TRACE(static_cast<int>(action));
        EXPECT_TRUE(rewards.AddItem(Item(1, action, "wood", 3), "Src"));
        EXPECT_EQ(fake.Take(), Calls{});
    }
}

// The amount repeats each row before the next one starts, so 3 of A, B pays A A A B B B, and
// OnRewarded comes once at the end however large the amount. A loot box config is handed on whole
// as one grant with the amount, without OnRewarded, and its own rows are not paid.
TEST_F(RewardsControllerTest, RequestsPayInTableOrderAndRaiseOnRewardedOnlyForPaidPacks) {
    struct Case {
        const char* name;
        std::vector<game::RewardItem> items;  // of reward 1 (a pack) and 2 (a loot box)
        game::RewardEvent request;
        Calls expected;
        const char* logged;  // an error line the request must leave, or null
    };
    // A loot box name must be a whole decimal number and nothing else: a leading space, a trailing
    // letter and a value above 2147483647 are each an error. The pack itself still counts as
    // granted, so OnRewarded follows even when its only row paid nothing. An unknown id or an
    // amount below 1 stops the request before that.
    const std::vector<Case> cases = {
        {"amount 3 of A, B",
         {Item(1, A::ADD_ITEM_TO_INVENTORY, "wood", 1), Item(1, A::ADD_GOLD, "stone", 2)},
         {1, 3, "S"},
         {"AddToBag 21 1 S", "AddToBag 21 1 S", "AddToBag 21 1 S", "AddGold 2 S", "AddGold 2 S", "AddGold 2 S",
          "OnRewarded 1"},
         nullptr},
        {"a loot box config", {Item(2, A::ADD_GOLD, "wood", 5)}, {2, 4, "S"}, {"LootboxGrant 2 4"}, nullptr},
        {"premium days and minutes",
         {Item(1, A::ADD_PREMIUM, "wood", 7), Item(1, A::ADD_PREMIUM_MINUTES, "wood", 7)},
         {1, 1, "S"},
         {"AddPremium 10080", "AddPremium 7", "OnRewarded 1"},
         nullptr},
        {"loot box 12 twice", {Item(1, A::ADD_LOOTBOX, "12", 2)}, {1, 1, "S"}, {"LootboxGrant 12 2", "OnRewarded 1"}, nullptr},
        {"loot box named box", {Item(1, A::ADD_LOOTBOX, "box", 2)}, {1, 1, "S"}, {"OnRewarded 1"}, "Not correct ItemName in 1"},
        {"loot box with a space", {Item(1, A::ADD_LOOTBOX, " 12", 2)}, {1, 1, "S"}, {"OnRewarded 1"}, "Not correct ItemName in 1"},
        {"loot box with a tail", {Item(1, A::ADD_LOOTBOX, "12x", 2)}, {1, 1, "S"}, {"OnRewarded 1"}, "Not correct ItemName in 1"},
        {"loot box past 32 bits", {Item(1, A::ADD_LOOTBOX, "99999999999", 2)}, {1, 1, "S"}, {"OnRewarded 1"},
         "Not correct ItemName in 1"},
        {"an id no config has", {Item(1, A::ADD_GOLD, "wood", 5)}, {9, 1, "S"}, {}, "reward 9 x1 (S): no reward config has the id"},
        {"amount 0", {Item(1, A::ADD_GOLD, "wood", 5)}, {1, 0, "S"}, {}, "reward 1 x0 (S): the amount is below 1"},
        {"amount -2", {Item(1, A::ADD_GOLD, "wood", 5)}, {1, -2, "S"}, {}, "reward 1 x-2 (S): the amount is below 1"},
    };
    ExpectError("Not correct ItemName");
    ExpectError("Refused reward");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rewards = Start({Pack(1), Pack(2, game::RewardConfigType::LOOTBOX)}, c.items);
        // Drops what loading the rows logged, so the lines checked below come from the request
        // itself.
        log.Clear();
        // The request is handled inside Publish, so the calls can be read without stepping a
        // frame.
        Bus().Publish(c.request);
        EXPECT_EQ(fake.Take(), c.expected);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged, platform::LogLevel::Error)) << c.logged;
        }
        // Checked for refused requests too: the line with id, amount and source is written whether
        // or not anything is paid.
        EXPECT_TRUE(log.Contains("[RewardsController] Reward " + std::to_string(c.request.RewardId) + " x" +
                                 std::to_string(c.request.Amount) + " (S)"))
            << "the request is logged with id, amount and source";
        (void)rewards;
        // The controller of this case must be gone before the next Start, or two of them would
        // listen on the same bus and each request would be paid twice.
        platform::DestroyImmediate(*rewardsObject);
    }
}

// OnRewarded belongs to requests sent over the bus; these direct calls pay without it, for packs
// and single rows alike.
TEST_F(RewardsControllerTest, DirectGrantsPayButNeverRaiseOnRewarded) {
    auto& rewards = Start({Pack(1), Pack(2, game::RewardConfigType::LOOTBOX)}, {Item(1, A::ADD_GOLD, "wood", 5)});
    // Only the config is passed; the 5 gold come from the rows that the table holds for its id.
    rewards.GrantReward(Pack(1), "Direct");
    rewards.GrantRewardById(1, "ById");
    rewards.GrantRewardById(2, "Box");
    // Pays the row it is given, although the table has no such row for reward 1. The source is
    // passed on unchanged.
    rewards.AddRewardItem(Item(1, A::ADD_ENERGY, "wood", 3), "One");
    EXPECT_EQ(fake.Take(), (Calls{"AddGold 5 Direct", "AddGold 5 ById", "LootboxGrant 2 1", "AddEnergy 3 One"}));
    // Reward 2 has no item rows and is still known, so the configs decide and not the items.
    EXPECT_TRUE(rewards.HasReward(2));
    EXPECT_FALSE(rewards.HasReward(3));
}

// A row is checked twice: the load reports it by row number and field, and the grant then skips it
// with an error of its own. One bad row does not stop the rows after it.
TEST_F(RewardsControllerTest, BadRowsAreRefusedAtLoadAndSkippedAtGrantWhileTheRestIsPaid) {
    // The numbers in the comments are the positions the load errors must name, counted from 0, so
    // a row added in the middle shifts the list of refused ones. For premium days the limit is
    // minutes in 32 bits: 1491308 x 1440 = 2147483520 still fits below 2147483647, one day more
    // makes 2147484960 and does not.
    const std::vector<game::RewardItem> rows = {
        Item(1, A::ADD_GOLD, "wood", 5),                     // 0: good
        Item(1, A::ADD_ITEM, "unobtainium", 1),              // 1
        Item(1, A::ADD_ITEM_TO_INVENTORY, "unobtainium", 1), // 2
        Item(1, A::NONE, "wood", 1),                         // 3
        Item(1, static_cast<A>(19), "wood", 1),              // 4
        Item(1, A::REMOVE_ADS, "wood", 1),                   // 5
        Item(1, A::CRAFT_ADD_SELECTED_ITEM, "wood", 1),      // 6
        Item(1, A::CRAFT_FORCE_START, "wood", 1),            // 7
        Item(1, A::ADD_PREMIUM, "wood", 1'491'309),          // 8: 2^31 / 1440 rounded up
        Item(1, A::ADD_PREMIUM, "wood", 1'491'308),          // 9: good, the most days that fit
        Item(1, A::ADD_ENERGY, "wood", 2),                   // 10: good
    };
    ExpectError("game.RewardItem.json row");
    ExpectError("is not paid");
    auto& rewards = Start({Pack(1)}, rows);
    const std::vector<std::pair<std::size_t, std::string>> refused = {
        {1, "ItemName"}, {2, "ItemName"}, {3, "ActionType"}, {4, "ActionType"}, {5, "ActionType"},
        {6, "ActionType"}, {7, "ActionType"}, {8, "Count"}};
    for (const auto& [row, field] : refused) {
        const std::string line = "game.RewardItem.json row " + std::to_string(row) + ", field " + field;
        EXPECT_TRUE(log.Contains(line, platform::LogLevel::Error)) << line;
    }
    // The exact number matters: the loop above proves that each bad row is reported, this proves
    // that rows 0, 9 and 10 are not.
    EXPECT_EQ(log.Errors().size(), refused.size()) << "the good rows pass";
    // Starts the second count from zero, so the equal number of errors below comes from the grant
    // alone.
    log.Clear();
    Bus().Publish(game::RewardEvent(1, 1, "S"));
    // Rows 0, 9 and 10 are paid in table order. The product is computed in int here as well and
    // just fits, so a larger day count would overflow in the test itself.
    EXPECT_EQ(fake.Take(), (Calls{"AddGold 5 S", "AddPremium " + std::to_string(1'491'308 * 1440), "AddEnergy 2 S",
                                  "OnRewarded 1"}));
    EXPECT_TRUE(log.Contains("Reward 1: item \"unobtainium\" is not paid: ItemName names no item"));
    EXPECT_EQ(log.Errors().size(), refused.size()) << "each refused row is logged at its grant";
    (void)rewards;
}

// Stone has the item id 22. The bag has room for 6: the first 4 fit, the second time only 2 of 4
// do, and the other 2 are mailed. The bag is always offered the full count; only the rest goes to
// the mail, and OnRewarded is raised as usual.
TEST_F(RewardsControllerTest, WhatTheBagRefusesGoesToTheMailAndIsLogged) {
    auto& rewards = Start({Pack(1)}, {Item(1, A::ADD_ITEM_TO_INVENTORY, "stone", 4)});
    fake.bagRoom = 6;
    Bus().Publish(game::RewardEvent(1, 2, "S"));
    EXPECT_EQ(fake.Take(), (Calls{"AddToBag 22 4 S", "AddToBag 22 4 S", "AddToMail 22 2", "OnRewarded 1"}));
    EXPECT_TRUE(log.Contains("Reward 1: the bag took 2 of 4 \"stone\"; 2 go to the mail", platform::LogLevel::Warning));
    (void)rewards;
}

// Only rows that go into the bag are put to it. Reward 1 has gold and a mail item, so the bag gets
// an empty list and agrees even with no room; for reward 2 the gold row is left out of the
// question.
TEST_F(RewardsControllerTest, CanAddRewardItemsAsksTheBagForTheInventoryItemsOnly) {
    auto& rewards = Start({Pack(1), Pack(2)}, {Item(1, A::ADD_GOLD, "wood", 5), Item(1, A::ADD_ITEM, "wood", 5),
                                               Item(2, A::ADD_ITEM_TO_INVENTORY, "wood", 3), Item(2, A::ADD_GOLD, "wood", 9),
                                               Item(2, A::ADD_ITEM_TO_INVENTORY, "stone", 4)});
    fake.bagRoom = 0;
    EXPECT_TRUE(rewards.CanAddRewardItems(1));
    EXPECT_FALSE(rewards.CanAddRewardItems(2));
    // Exactly enough for 3 wood and 4 stone. The bag is asked about both in one call, so items
    // that fit singly but not together are still turned down.
    fake.bagRoom = 7;
    EXPECT_TRUE(rewards.CanAddRewardItems(2));
    EXPECT_EQ(fake.Take(), (Calls{"CanAddItems", "CanAddItems 21x3 22x4", "CanAddItems 21x3 22x4"}))
        << "a reward without bag items asks with an empty list";
    // The count of 100 gold has no bearing on the bag and passes, while 8 wood exceed the room of
    // 7.
    EXPECT_TRUE(rewards.CanAddRewardItem(Item(2, A::ADD_GOLD, "wood", 100)));
    EXPECT_FALSE(rewards.CanAddRewardItem(Item(2, A::ADD_ITEM_TO_INVENTORY, "wood", 8)));
}

// Works on the real currency of the game manager, not on recorded calls, because the point is the
// balance afterwards. The manager is started before the controller that pays into it.
TEST_F(RewardsControllerTest, GoldOfNothingOrLessChangesNothing) {
    game::GameManager* manager = StartGameManager();
    ASSERT_NE(manager, nullptr);
    auto& rewards = Start({Pack(1)}, {}, false);
    auto& currency = manager->Currency();
    const std::int32_t start = currency.Gold();
    // Pairs of the count asked for and the gain expected. A count of -5 must not take gold away,
    // so the gain is 0 and not -5.
    for (const auto& [count, gain] : std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {-5, 0}, {5, 5}}) {
        SCOPED_TRACE(count);
        const std::int32_t before = currency.Gold();
        rewards.AddRewardItem(Item(1, A::ADD_GOLD, "gold", count), "S");
        EXPECT_EQ(currency.Gold() - before, gain);
    }
    // Measures from the start over all three grants, so only the single 5 may have been added.
    EXPECT_EQ(currency.Gold(), start + 5);
}

// An OnRewarded listener that asks for another reward once, and one that
// leaves after its first call.
class Reentry : public platform::Object {
    HF_TYPE_BODY(Reentry)
public:
    // Keeps references only, so the bus, the controller and the list must outlive this object. The
    // test passes the fake's own list, which puts payments and heard events into one sequence.
    Reentry(framework::EventManager& bus, game::RewardsController& rewards, Calls& calls)
        : bus_(bus), rewards_(rewards), calls_(calls) {}
    // Asks only on reward 1. The nested request is for reward 2, which this listener also hears,
    // so without the condition it would publish without end.
    void AskAgain(const game::RewardConfig& config) {
        calls_.push_back("again heard " + std::to_string(config.RewardId));
        if (config.RewardId == 1) bus_.Publish(game::RewardEvent(2, 1, "Nested"));
    }
    // Removes itself while the event is still being raised. The freshly built delegate must
    // compare equal to the one that was added, by object and method, for the removal to find it.
    void Leave(const game::RewardConfig& config) {
        calls_.push_back("leaving heard " + std::to_string(config.RewardId));
        rewards_.RemoveRewardGranted({this, &Reentry::Leave});
    }

private:
    framework::EventManager& bus_;
    game::RewardsController& rewards_;
    Calls& calls_;
};
HF_TYPE(Reentry, "Tests.Game.Rewards.Reentry", HF_BASES(platform::Object))

TEST_F(RewardsControllerTest, AListenerThatAsksAgainOrLeavesLeavesBothRequestsWhole) {
    auto& rewards = Start({Pack(1), Pack(2)}, {Item(1, A::ADD_GOLD, "wood", 1), Item(2, A::ADD_ENERGY, "wood", 2)});
    // Detaches the fixture's own recorder, so no "OnRewarded" lines mix into the sequence of the
    // two listeners.
    rewarded.Disconnect();
    Reentry reentry(Bus(), rewards, fake.calls);
    // The leaver is added first on purpose: it drops out while the other listener is still waiting
    // for its turn, which would be skipped if the removal shifted the list being walked.
    rewards.AddRewardGranted({&reentry, &Reentry::Leave});
    rewards.AddRewardGranted({&reentry, &Reentry::AskAgain});
    Bus().Publish(game::RewardEvent(1, 1, "Outer"));
    // The nested request runs completely inside the outer listener's call: its energy is paid and
    // its event raised before the outer Publish returns. "leaving heard 2" is absent, so the
    // removal already holds for the nested event.
    EXPECT_EQ(fake.Take(), (Calls{"AddGold 1 Outer", "leaving heard 1", "again heard 1", "AddEnergy 2 Nested",
                                  "again heard 2"}))
        << "the nested request is paid and raised whole, the leaver is gone from it";
    // A second round shows that the removal lasts and that the remaining listener was not lost
    // with it.
    Bus().Publish(game::RewardEvent(1, 1, "Later"));
    EXPECT_EQ(fake.Take(), (Calls{"AddGold 1 Later", "again heard 1", "AddEnergy 2 Nested", "again heard 2"}));
}

// The fourth argument of the request makes it a store grant. Its report must wait for the save, as
// a report sent earlier would confirm a purchase that a crash could still lose. The payment and
// OnRewarded do not wait.
TEST_F(RewardsControllerTest, AStoreGrantIsSavedAtOnceAndReportedOnlyAfterTheSave) {
    auto& rewards = Start({Pack(4)}, {Item(4, A::ADD_GOLD, "wood", 100)});
    // No save point answers yet: the grant is paid and waits to be saved.
    Bus().Publish(game::RewardEvent(4, 1, "Shop/Purchase", "gold_pack_small"));
    EXPECT_EQ(fake.Take(), (Calls{"AddGold 100 Shop/Purchase", "OnRewarded 4"}));
    EXPECT_EQ(rewards.UnsavedStoreGrants(), 1u);
    EXPECT_TRUE(log.Contains("No save point answered", platform::LogLevel::Warning));
    // The open grant is asked about each frame but not paid again; only the save is still due.
    Step(3);
    EXPECT_EQ(fake.Take(), Calls{}) << "asked again each frame, still unanswered";

    // A save controller comes: the next frame's request is answered and reported.
    auto& saves = platform::GameObject::Create("Saves");
    // Built inactive so that the host is there before the save controller comes to life, then
    // switched on as a whole.
    saves.SetActive(false);
    saves.AddComponent<game::GameControllersHost>();
    saves.AddComponent<game::SaveController>();
    saves.SetActive(true);
    Step(2);
    // One report and no second payment, although two frames have passed. Once reported, the grant
    // leaves the waiting list, so the next frame does not repeat it.
    EXPECT_EQ(fake.Take(), (Calls{"Saved 4 x1 (Shop/Purchase) gold_pack_small"}));
    EXPECT_EQ(rewards.UnsavedStoreGrants(), 0u);

    // With the save point there, the report follows the grant at once.
    Bus().Publish(game::RewardEvent(4, 2, "Shop/Gift", "starter_pack"));
    // An amount of 2 is paid in two calls but saved and reported once, as x2. The report now comes
    // before OnRewarded; in the unanswered case above, OnRewarded came first because the save was
    // still open.
    EXPECT_EQ(fake.Take(), (Calls{"AddGold 100 Shop/Gift", "AddGold 100 Shop/Gift", "Saved 4 x2 (Shop/Gift) starter_pack",
                                  "OnRewarded 4"}));
    // Other requests are not saved by the controller.
    Bus().Publish(game::RewardEvent(4, 1, "Shop/Purchase"));
    EXPECT_EQ(fake.Take(), (Calls{"AddGold 100 Shop/Purchase", "OnRewarded 4"}));
}

// Destroy takes effect with the frame, unlike DestroyImmediate, so the step must come before the
// request. A subscription left on the bus would show up as a payment.
TEST_F(RewardsControllerTest, AControllerDestroyedHearsNoMoreRequests) {
    Start({Pack(1)}, {Item(1, A::ADD_GOLD, "wood", 1)});
    platform::Destroy(*rewardsObject);
    Step();
    Bus().Publish(game::RewardEvent(1, 1, "S"));
    EXPECT_EQ(fake.Take(), Calls{});
}

} // namespace
} // namespace rewardstest
