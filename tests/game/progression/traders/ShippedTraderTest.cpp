// The traders at home as shipped: the barter offer drawn for the player's
// level, its rows and button, the deal and its records, the restock countdown
// and the offer that follows it, each trader's own keys, and the faults the
// shared list window and an empty draw must not have.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingRows.h"
#include "game/progression/traders/StoredTicks.h"
#include "platform/localization/Localize.h"
#include "platform/ui/RectTransform.h"
#include "screens/inventory/dialogs/NoticeUI.h"
#include "tests/game/progression/traders/NpcHome.h"

namespace npctest {
namespace {

using game::TraderController;
constexpr std::uint32_t kPistolAmmoId = 48;

// Both ends of the range count: a blueprint suits the player when AccessLevel <= player level <=
// Level. For 1..5, level 5 is still in and level 6 is out; for 3..10, level 2 is one short and
// level 3 is enough. The range 8..8 suits the single level 8.
TEST(TraderEligibility, OffersFromAccessLevelUpToLevel) {
    struct Case {
        std::int32_t access, level, player;
        bool eligible;
    };
    for (const Case& c : {Case{1, 5, 1, true}, Case{1, 5, 5, true}, Case{1, 5, 6, false}, Case{3, 10, 2, false},
                          Case{3, 10, 3, true}, Case{8, 8, 8, true}}) {
        game::CraftingBlueprintConfig config;
        config.AccessLevel = c.access;
        config.Level = c.level;
        const game::BlueprintEntity blueprint(config);
        EXPECT_EQ(TraderController::IsEligible(blueprint, c.player), c.eligible)
            << c.access << ".." << c.level << " at " << c.player;
    }
}

// The key is a fixed prefix, then the category, then the trader's name, with no separator:
// "SecondsTimerTrader" + "Trader" + "Trader". An empty name adds nothing, so that key ends after
// the category. These strings are the names of saved values, so a change in their form would lose
// the restock times and offers already stored.
TEST(TraderKeys, CategoryAndNameFollowThePrefix) {
    EXPECT_EQ(TraderController::TimerKey("Trader", "Trader"), "SecondsTimerTraderTraderTrader");
    EXPECT_EQ(TraderController::OfferKey("Medic", "Medic"), "BlueprintIDTraderMedicMedic");
    EXPECT_EQ(TraderController::TimerKey("Trader", ""), "SecondsTimerTraderTrader");
}

class ShippedTrader : public NpcHome {};

TEST_F(ShippedTrader, AFirstVisitOffersAtOnceAndADealRestocksForFiveMinutes) {
    // Five wood is exactly the price of blueprint 1701, so the row reads 5/5 and the deal leaves
    // none for a second one.
    Give(kWood, 5);
    const std::uint32_t nails = InBag(kNails);
    UseFirst("Trader");
    ASSERT_TRUE(OfferShown()) << "a trader never visited offers at once";
    EXPECT_EQ(Trader().CurrentOffer()->BlueprintId, 1701);
    EXPECT_EQ(Texts(List().RequiredRows()), std::vector<std::string>{"5/5"});
    EXPECT_EQ(Texts(List().ResultRows()), std::vector<std::string>{"10/10"});
    EXPECT_TRUE(CanPress());

    Press();
    EXPECT_EQ(InBag(kWood), 0u);
    EXPECT_EQ(InBag(kNails), nails + 10);
    // The order matters here: the deal itself with its items is reported first, then the trade
    // with its category, and the quest count last.
    EXPECT_EQ(heard->events, (std::vector<std::string>{"done 1701 Trader gave nails:10, took wood:5,", "trade Trader",
                                                       "trader quest 1"}));
    ASSERT_TRUE(CountdownShown());
    EXPECT_FALSE(CanPress());
    // The restock lasts 300 seconds; the tolerance of two allows for time that passes between the
    // press and the reading.
    EXPECT_NEAR(static_cast<double>(CountdownSeconds()), 300.0, 2.0);
    // After a deal the stored offer id is -1, which stands for no offer, while the timer key holds
    // the end of the restock.
    EXPECT_EQ(game::PrefsStore::GetInt("BlueprintIDTraderTraderTrader", 0), -1);

    // 298 of the 300 seconds leave the countdown running; the two after that reach its end, and
    // the extra frames let the window notice it and draw the next offer.
    Advance(298 * kSecondMs);
    EXPECT_TRUE(CountdownShown()) << "still restocking";
    Advance(2 * kSecondMs);
    Step(2);
    EXPECT_TRUE(OfferShown()) << "the offer comes within a second of the countdown's end";
    EXPECT_FALSE(CanPress()) << "no wood left";
}

// The list window's labels are table terms in the player's language, and
// showing it lifts the bag's notices clear of its rows.
TEST_F(ShippedTrader, TheWindowsLabelsComeFromTheTableAndItsNoticesMoveClear) {
    // Finds a label by its path, checks that its text comes from a "Trader_Popup/" term and
    // returns the text now shown. A label that is not found returns "<missing>", so the caller's
    // comparison fails as well and nothing is read through a null pointer.
    auto Label = [](const char* path) {
        platform::GameObject* label = platform::GameObject::Find(path);
        EXPECT_NE(label, nullptr) << path;
        if (!label) return std::string("<missing>");
        auto* term = label->GetComponent<platform::Localize>();
        EXPECT_TRUE(term && term->GetTerm().rfind("Trader_Popup/", 0) == 0) << path << " is a table term";
        return label->GetComponent<platform::Text>()->text;
    };
    game::inventory::NoticeUI* list = game::inventory::NoticeUI::instance();
    ASSERT_NE(list, nullptr);
    auto* place = list->GetGameObject().GetComponent<platform::RectTransform>();
    // Starts from a place other than the expected one, so the later check at (0, 100) proves that
    // showing the list moved the notices up from 45.
    list->SetAnchoredPosition(platform::Vector2(0.0f, 45.0f));

    Give(kWood, 5);
    UseFirst("Trader");
    Step();
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(Label("NpcItemListWindow/Offer/GiveLabel"), "You give");
    EXPECT_EQ(Label("NpcItemListWindow/Offer/GetLabel"), "You get");
    EXPECT_EQ(Label("NpcItemListWindow/Exchange/Label"), "Exchange");
    EXPECT_EQ(place->anchoredPosition, platform::Vector2(0.0f, 100.0f));

    Press();
    Step();
    ASSERT_TRUE(CountdownShown());
    EXPECT_EQ(Label("NpcItemListWindow/Countdown/RestockLabel"), "Come back in");
}

// No category icon is shipped: the window shows none, and the log names the
// sprite the category asks for once, however often the trader is used.
TEST_F(ShippedTrader, AMissingCategoryIconIsNamedOnce) {
    // Three loads of one trader and one of another: a warning given at each load would count 3 for
    // the first message. Comparing the whole map also fails on an icon message that is not
    // expected.
    for (int use = 0; use < 3; ++use) Trader().Load("Trader", "Trader");
    Trader().Load("Medic", "Medic");
    std::map<std::string, int> named;
    for (const auto& entry : game->log.Entries())
        if (entry.message.find(": no icon \"") != std::string::npos) ++named[entry.message];
    EXPECT_EQ(named, (std::map<std::string, int>{{"Trader Medic: no icon \"icon_medic\" for category Medic", 1},
                                                 {"Trader Trader: no icon \"icon_trader\" for category Trader", 1}}));
    EXPECT_EQ(List().icon.Get()->sprite, nullptr);
}

TEST_F(ShippedTrader, TradersOfOneCategoryKeepTheirOwnRestock) {
    Give(kWood, 5);
    UseFirst("Trader");
    Press();
    ASSERT_TRUE(CountdownShown());
    // Both names share the category "Trader" with the trader that is now restocking. If the
    // restock were kept by category alone, these two would show its countdown instead of an offer.
    for (const char* name : {"Trader2", ""}) {
        // The scripted draw lasts for one pass of the loop, so each of the two traders draws
        // blueprint 1701 as its first offer.
        platform::ScopedRandomSource first(firstDraw);
        Trader().Load("Trader", name);
        EXPECT_TRUE(OfferShown()) << "'" << name << "' has its own restock time";
        EXPECT_EQ(game::PrefsStore::GetInt(TraderController::OfferKey("Trader", name), 0), 1701) << name;
    }
    // A deal writes the timer key, a visit does not: the trader with the empty name has drawn and
    // stored an offer, yet has no restock time.
    EXPECT_TRUE(game::PrefsStore::HasKey("SecondsTimerTraderTraderTrader"));
    EXPECT_FALSE(game::PrefsStore::HasKey("SecondsTimerTraderTrader"));
    // Going back to the first trader finds its countdown still running, so loading the others did
    // not overwrite it.
    Trader().Load("Trader", "Trader");
    EXPECT_TRUE(CountdownShown());
}

TEST_F(ShippedTrader, OnlyBlueprintsOfThePlayersLevelAreOffered) {
    game::GameManager::Instance()->Experience().SetLevel(25, false);
    std::set<std::int32_t> offered;
    // Forty different seeds make it likely that each suitable blueprint comes up at least once.
    // The test relies on a load outside a restock drawing anew: if the first offer were kept, the
    // set would hold a single id.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        platform::Random::InitState(seed);
        Trader().Load("Trader", "Trader");
        ASSERT_NE(Trader().CurrentOffer(), nullptr);
        offered.insert(Trader().CurrentOffer()->BlueprintId);
    }
    // Comparing whole sets checks two things at once: nothing outside level 25 was drawn, and none
    // of the three suitable blueprints is out of reach.
    EXPECT_EQ(offered, (std::set<std::int32_t>{1710, 1711, 1712})) << "18..26, 20..30 and 24..30 suit level 25";
}

TEST_F(ShippedTrader, ThreeOfFiveWoodShowLackingAndTradeNothing) {
    Give(kWood, 3);
    UseFirst("Trader");
    ASSERT_TRUE(OfferShown());
    const auto required = List().RequiredRows();
    const auto results = List().ResultRows();
    ASSERT_EQ(required.size(), 1u);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(required[0]->amountText.Get()->text, "3/5");
    EXPECT_EQ(required[0]->amountText.Get()->color, List().lackingColor);
    // The result row takes the lacking colour too, although the player lacks wood and not nails:
    // it shows that the result can't be had yet.
    EXPECT_EQ(results[0]->amountText.Get()->color, List().lackingColor);
    EXPECT_FALSE(CanPress());

    // Even a press that gets through takes nothing.
    Trader().Exchange();
    EXPECT_EQ(InBag(kWood), 3u);
    EXPECT_TRUE(heard->events.empty());

    // The bag now holds the five wood needed, but the row keeps its old text until an event that
    // refreshes it arrives.
    Give(kWood, 2);
    EXPECT_EQ(List().RequiredRows()[0]->amountText.Get()->text, "3/5") << "adding is not among the refresh events";
    // Takes all the wood, and the removal makes the row count again: 0 of 5, not the 3 it showed
    // before.
    Take(kWood);
    EXPECT_EQ(List().RequiredRows()[0]->amountText.Get()->text, "0/5") << "a removal refreshes the rows";
}

TEST_F(ShippedTrader, ResultsThatDoNotFitGiveOneNoticeAndTakeNothing) {
    // The wood goes in before the bag is filled with stone, while there is still room for it.
    // Stone is then added by fifties and after that one by one, until not even a single piece
    // fits.
    Give(kWood, 5);
    while (Bag().CanAddItem(game::ItemAmount(kStone, 50))) Bag().AddItem(game::ItemAmount(kStone, 50), "Test");
    while (Bag().CanAddItem(game::ItemAmount(kStone, 1))) Bag().AddItem(game::ItemAmount(kStone, 1), "Test");
    Take(kNails);
    // The rest of the test means something only if ten nails really have no room, so it stops here
    // otherwise.
    ASSERT_FALSE(Bag().CanAddItem(game::ItemAmount(kNails, 10)));
    UseFirst("Trader");
    ASSERT_TRUE(OfferShown());
    // Drops what filling the bag and opening the window may have reported, so that the notices
    // counted below come from the press.
    notices.clear();
    Press();
    std::size_t full = 0;
    for (const auto& notice : notices) full += notice.messageKey == "Inventory_Popup/IsFull_Label";
    EXPECT_GE(full, 1u);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().parameters.size(), 3u);
    // The wood is still complete, so the room for the results is checked before the price is
    // taken. The other order would cost the player five wood for nothing.
    EXPECT_EQ(InBag(kWood), 5u);
    EXPECT_TRUE(OfferShown()) << "the offer stays";
    EXPECT_TRUE(heard->events.empty());
}

TEST_F(ShippedTrader, AStoredOfferTheCategoryLostIsNoOffer) {
    // Sets up a save by hand: an offer id that the category does not hold, and a restock that ends
    // 60 seconds from now. The running countdown has to win, and the unknown id has to resolve to
    // no offer.
    game::PrefsStore::SetInt("BlueprintIDTraderTraderTrader", 9999);
    game::StoredTicks::Write("SecondsTimerTraderTraderTrader", game::StoredTicks::Now() + 60 * game::StoredTicks::kPerSecond);
    Use("Trader");
    EXPECT_TRUE(CountdownShown());
    EXPECT_EQ(Trader().CurrentOffer(), nullptr);
    // With no current offer the press must do nothing, neither crash on the missing blueprint nor
    // report a deal.
    Press();
    EXPECT_TRUE(heard->events.empty());
}

TEST_F(ShippedTrader, OnlyTheTraderCategoryCountsForTheTraderQuests) {
    struct Case {
        const char* contact;
        std::uint32_t item, count;
        std::vector<std::string> events;
    };
    // Both deals report "done" and "trade", but the medic's list ends there: "trader quest 1"
    // follows for the category "Trader" alone.
    const std::vector<Case> cases = {
        {"Trader", kWood, 5, {"done 1701 Trader gave nails:10, took wood:5,", "trade Trader", "trader quest 1"}},
        {"Medic", 802, 3, {"done 1721 Medic gave bandage:1, took herbs:3,", "trade Medic"}},
    };
    for (const Case& c : cases) {
        // Clears the events of the case before, since the whole list is compared with what this
        // one deal should report.
        heard->events.clear();
        Give(c.item, c.count);
        UseFirst(c.contact);
        ASSERT_TRUE(OfferShown()) << c.contact;
        Press();
        EXPECT_EQ(heard->events, c.events) << c.contact;
        List().Close();
    }
}

TEST_F(ShippedTrader, AnUnknownCategoryOrNoFittingBlueprintOffersNothingAndSaysWhy) {
    expectedErrors = {"Trader Nowhere", "Trader Trader: no blueprint"};
    Trader().Load("Unknown", "Nowhere");
    // The window still opens for an unknown category, but with neither an offer nor a countdown in
    // it, and the button can't be pressed.
    EXPECT_TRUE(List().IsShown());
    EXPECT_FALSE(OfferShown());
    EXPECT_FALSE(CountdownShown());
    EXPECT_FALSE(CanPress());
    EXPECT_EQ(ErrorsWith("Trader Nowhere: no crafting category \"Unknown\""), 1u);

    // Level 40 lies above each range in the category, so the draw has nothing to choose from.
    game::GameManager::Instance()->Experience().SetLevel(40, false);
    Trader().Load("Trader", "Trader");
    EXPECT_FALSE(OfferShown());
    EXPECT_FALSE(CountdownShown());
    EXPECT_EQ(ErrorsWith("Trader Trader: no blueprint of \"Trader\" suits level 40"), 1u);
    // Lets frames and two seconds pass. An empty draw that was treated as an ended countdown would
    // try again each second and log the same error anew, so the count has to stay at one.
    Step(5);
    Advance(2 * kSecondMs);
    EXPECT_EQ(ErrorsWith("suits level 40"), 1u) << "no countdown retries every second";
}

// A deal, a save point and a restart: the restock goes on from its stored
// moment and the bag is as traded; an accepted quest keeps running.
TEST_F(ShippedTrader, ARestartKeepsTheRestockTheBagAndTheRunningQuest) {
    // Five wood pay the trader and the other 20 are left for the adventurer's quest, which is
    // delivered after the restart.
    Give(kWood, 25);
    const std::uint32_t nails = InBag(kNails);
    UseFirst("Trader");
    Press();
    ASSERT_TRUE(CountdownShown());
    UseFirst("AdventurerBench");
    Popup().agreeButton.Get()->onClick.Invoke();
    Advance(100 * kSecondMs);

    Restart();
    EXPECT_EQ(InBag(kWood), 20u);
    EXPECT_EQ(InBag(kNails), nails + 10);
    Use("Trader");
    ASSERT_TRUE(CountdownShown());
    // 100 of the 300 seconds passed before the restart, so about 200 are left. A countdown begun
    // anew at start would show 300.
    EXPECT_NEAR(static_cast<double>(CountdownSeconds()), 200.0, 2.0);
    List().Close();
    Use("AdventurerBench");
    ASSERT_TRUE(OfferShown()) << "the accepted quest runs on";
    EXPECT_TRUE(CanPress());
    // The quest was accepted 100 seconds ago and has 1100 left, so its 1200 seconds also went on
    // from the stored moment.
    EXPECT_NEAR(static_cast<double>(List().offerEndLabel.Get()->Remaining().Ticks() / platform::TimeSpan::TicksPerSecond),
                1100.0, 2.0);
    Press();
    EXPECT_EQ(InBag(kWood), 0u) << "delivered after the restart";
}

// Seeded visits to the trader, the medic and the adventurer with clock jumps
// and restarts: every unit taken or given is one of a deal that was done, and
// a refused deal changes nothing.
TEST_F(ShippedTrader, ItemsTakenAndGivenMatchTheDealsDone) {
    // The counts the bag should have by the test's own reckoning. They are signed, so a wrong deal
    // shows up as a negative number instead of wrapping round to a huge one.
    std::map<std::uint32_t, std::int64_t> expected;
    std::set<std::uint32_t> watched;
    // Takes the bag's present count as the starting value the first time an id is seen and leaves
    // it alone afterwards. An id therefore has to be watched before its count changes, or the
    // change would be hidden in the starting value.
    const auto watch = [&](std::uint32_t id) {
        if (watched.insert(id).second) expected[id] = InBag(id);
    };
    // Watching comes before giving: the other way round, the starting count would already include
    // the gift and the sum would add it twice.
    const auto give = [&](std::uint32_t id, std::uint32_t count) {
        watch(id);
        if (count == 0) return;
        Give(id, count);
        expected[id] += count;
    };
    for (std::uint32_t id : {kWood, kStone, kNails, 802u, 16u, 25u, kPistolAmmoId}) watch(id);
    // The fixed seed makes each run follow the same plan, so a failure can be repeated.
    platform::SystemRandom plan(7);
    int deals = 0;
    for (int round = 0; round < 14; ++round) {
        // What the level-1 offers and the quests ask for, a few at a time.
        for (std::uint32_t id : {kWood, kStone, 92u, 802u, 24u, 13u})
            give(id, static_cast<std::uint32_t>(plan.Next(0, 7)));
        // The upper bound is not included, so this gives 0 for the trader, 1 for the medic or 2
        // for the adventurer.
        const int visit = plan.Next(0, 3);
        if (visit == 2) {
            Use("AdventurerBench");
            // A quest not yet accepted shows its popup first. Accepting it may leave the list
            // closed, and then a second use opens it.
            if (Popup().IsShown()) Popup().agreeButton.Get()->onClick.Invoke();
            if (!List().IsShown()) Use("AdventurerBench");
        } else {
            Use(visit == 0 ? "Trader" : "Medic");
        }
        // The deal has to be read before the press, because a finished one leaves the trader
        // restocking with no stored offer, and its rows could no longer be looked up.
        const game::BlueprintEntity* deal = nullptr;
        if (visit == 2) {
            const game::AdventureQuest* quest = Adventurer().CurrentQuest();
            deal = quest ? game::BlueprintCatalog::Instance()->GetBlueprint(quest->BlueprintId) : nullptr;
        } else {
            deal = Trader().CurrentOffer();
        }
        // Watches the deal's items while their counts are still those from before the press.
        if (deal) {
            for (const auto& row : deal->RequiredItems.Items) watch(row.ItemId());
            for (const auto& row : deal->ResultItems.Items) watch(row.ItemId());
        }
        const std::size_t before = heard->events.size();
        if (OfferShown()) Press();
        // The first event after the press decides: a deal that went through starts with "done ",
        // while a refused press adds no such event and leaves the reckoning as it is.
        const bool done = heard->events.size() > before && heard->events[before].rfind("done ", 0) == 0;
        if (done && deal) {
            ++deals;
            for (const auto& row : deal->RequiredItems.Items) expected[row.ItemId()] -= row.Amount();
            for (const auto& row : deal->ResultItems.Items) expected[row.ItemId()] += row.Amount();
        }
        // Checks after each round, so a difference is found in the round that caused it and not at
        // the end of all fourteen.
        for (std::uint32_t id : watched) ASSERT_EQ(static_cast<std::int64_t>(InBag(id)), expected[id]) << "round " << round << " item " << id;
        if (List().IsShown()) List().Close();
        // Jumps of 0 to 399 seconds fall on both sides of the 300-second restock, so later visits
        // meet countdowns as well as new offers.
        Advance(plan.Next(0, 400) * kSecondMs);
        if (round == 6) Restart();
    }
    for (std::uint32_t id : watched) EXPECT_EQ(static_cast<std::int64_t>(InBag(id)), expected[id]) << "item " << id;
    // Without this the test would also pass if every deal were refused and the counts never moved.
    EXPECT_GE(deals, 3) << "the plan trades now and then";
}

}  // namespace
}  // namespace npctest
