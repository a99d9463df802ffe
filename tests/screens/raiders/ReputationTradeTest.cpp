// The raiders' reputation shop at the shipped camp, through its stall: what a
// basket costs against the reputation, how the offer is drawn from the price
// table, and seeded baskets bought into a bag of random room, where every
// unit paid for reaches the bag once and a refused item stays unpaid.
#include "tests/screens/raiders/RaiderCamp.h"

#include <algorithm>
#include <map>
#include <random>

#include "game/items/ItemController.h"
#include "game/items/description/IItemSourceDescriptor.h"
#include "game/locations/objects/CraftObject.h"
#include "game/progression/raiders/ReputationPurchasesController.h"
#include "platform/runtime/Random.h"
#include "screens/inventory/raiders/RaiderShopWindow.h"

namespace raidertest {
namespace {

using game::inventory::RaiderShopWindow;

constexpr std::uint32_t kStone = 22;  // filler of the bag, never sold

// Shop() and Prices() fetch two components of the same "RaiderTrade" object, so a table injected
// through one is what the other draws from and charges by. Window() is the screen over them, and
// its collections are filled by Open().
class ReputationTrade : public RaiderCamp {
protected:
    static RaiderShopWindow& Window() { return Find<RaiderShopWindow>("RaiderCanvas/RaiderShopWindow"); }
    static game::ReputationPurchasesController& Shop() {
        return Find<game::ReputationPurchasesController>("RaiderTrade");
    }
    static game::ReputationPurchasesModel& Prices() { return Find<game::ReputationPurchasesModel>("RaiderTrade"); }
    // The ASSERT inside leaves this helper, not the calling test, which runs on after a shop that
    // stayed closed.
    void Open() {
        platform::GameObject::Find("ReputationShop")->GetComponent<game::CraftObject>()->Interact();
        Step();
        ASSERT_TRUE(Window().IsVisible());
    }
    // Moves the offered item into the basket with that stack.
    game::InventoryItemBase* Pick(std::uint32_t id, std::uint32_t stack) {
        game::ItemCollectionBase& offer = Window().Shop();
        for (std::uint32_t i = 0; i < offer.CollectionSize(); ++i)
            if (game::InventoryItemBase* item = offer.Item(i).item(); item && item->ID() == id) {
                EXPECT_TRUE(Window().Basket().AddItem(item));
                item->CurrentStackSize(stack);
                Step();
                return item;
            }
        ADD_FAILURE() << id << " is not on offer";
        return nullptr;
    }
    // Replaces the price table and empties the stored draw with it, because the ids drawn before
    // belong to the old rows. A test then opens the stall or calls Regenerate() to get an offer
    // from the new ones.
    static void Rows(std::vector<std::pair<std::int32_t, float>> rows) {
        std::vector<game::ReputationPurchasePriceConfig> table;
        for (const auto& [id, price] : rows) table.push_back({id, price});
        Prices().InjectBalance(table);
        Prices().Items().clear();
    }
    // The draw's order is random. Sorting a copy makes it comparable with a fixed list, and puts
    // equal ids side by side for the duplicate check.
    static std::vector<std::uint32_t> SortedOffer() {
        std::vector<std::uint32_t> offer = Shop().Offer();
        std::sort(offer.begin(), offer.end());
        return offer;
    }
};

TEST_F(ReputationTrade, EachStacksCostIsTruncatedAndABasketAboveTheBalanceMovesNothing) {
    // 1.5 and 2.0 are exact as floats, so the cut from 4.5 to 4 comes from the truncation and not
    // from a rounding error in the price.
    Rows({{48, 1.5f}, {16, 2.0f}});
    Open();
    Pick(48, 3);  // 4.5 -> 4
    Pick(16, 1);  // 2
    EXPECT_EQ(Shop().Total(Window().Basket()), 6);
    struct Case {
        std::int32_t balance;
        std::int32_t spent;
    };
    // The bag may hold some of these items already, so the checks at the end compare gains, not
    // totals.
    const std::uint32_t held48 = Bag().GetItemCount(48, false), held16 = Bag().GetItemCount(16, false);
    // Declared before the connection, so the vector is destroyed after it and the callback's
    // reference stays valid.
    std::vector<std::int32_t> told;
    platform::Connection balance = Shop().BalanceChanged.Connect([&told](std::int32_t r) { told.push_back(r); });
    // The short balance has to come first: it leaves the basket full for the second case, while a
    // paid basket would be empty. 5 is one below the total of 6 and spends nothing; 6 meets it
    // exactly and leaves 0.
    for (const Case& c : {Case{5, 0}, Case{6, 6}}) {
        SCOPED_TRACE(c.balance);
        game::GameManager::Instance()->Currency().SetReputation(c.balance);
        EXPECT_EQ(Shop().Purchase(Window().Basket()), c.spent);
        EXPECT_EQ(Reputation(), c.balance - c.spent);
        ASSERT_FALSE(told.empty()) << "the balance is told either way";
        // The list is not cleared between the cases, but the expected last values differ, 5 and
        // then 0, so the second purchase must have told its own result.
        EXPECT_EQ(told.back(), c.balance - c.spent);
    }
    EXPECT_EQ(Bag().GetItemCount(48, false), held48 + 3);
    EXPECT_EQ(Bag().GetItemCount(16, false), held16 + 1);
    EXPECT_TRUE(Shop().Offer().empty()) << "both bought items left the offer";
}

TEST_F(ReputationTrade, TheOfferDrawsEightRowsAndAShortTableOffersEveryRow) {
    // The shipped table, kept before the cases below replace it.
    const std::vector<game::ReputationPurchasePriceConfig> shipped = Prices().PurchasePriceConfig();
    // With eight rows or fewer there would be nothing to choose, and the seeded draws below would
    // prove little.
    ASSERT_GT(shipped.size(), 8u);
    // Exactly eight rows: each is drawn once.
    Rows({{17, 12}, {16, 2.5f}, {19, 15}, {48, 1.5f}, {4, 60}, {41, 25}, {352, 20}, {173, 30}});
    Shop().Regenerate();
    EXPECT_EQ(SortedOffer(), (std::vector<std::uint32_t>{4, 16, 17, 19, 41, 48, 173, 352}));
    // Five rows are fewer than the eight places: all five are offered.
    Rows({{17, 12}, {16, 2.5f}, {19, 15}, {48, 1.5f}, {4, 60}});
    Shop().Regenerate();
    EXPECT_EQ(SortedOffer(), (std::vector<std::uint32_t>{4, 16, 17, 19, 48}));
    // The shipped rows: eight different items of the table, and as each draw
    // is below the last remaining row, the table's last row is never offered.
    Prices().InjectBalance(shipped);
    // The table keeps ids as signed numbers and the offer as unsigned ones, hence the casts here
    // and for the last row.
    const auto inTable = [&](std::uint32_t id) {
        return std::any_of(shipped.begin(), shipped.end(), [&](const auto& row) { return row.ItemId == std::int32_t(id); });
    };
    const std::uint32_t last = static_cast<std::uint32_t>(shipped.back().ItemId);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // Fixing the seed makes a failing draw repeatable from the number in the trace. The old
        // draw is cleared before each new one.
        platform::Random::InitState(seed);
        Prices().Items().clear();
        Shop().Regenerate();
        const std::vector<std::uint32_t> offer = SortedOffer();
        EXPECT_EQ(offer.size(), 8u);
        EXPECT_EQ(std::adjacent_find(offer.begin(), offer.end()), offer.end()) << "no item twice";
        EXPECT_TRUE(std::all_of(offer.begin(), offer.end(), inTable));
        // Counted by item id, so this also relies on no earlier row naming the same item as the
        // last.
        EXPECT_EQ(std::count(offer.begin(), offer.end(), last), 0);
    }
}

TEST_F(ReputationTrade, AnItemOfThePriceTableIsFoundAtTheRaiders) {
    game::ItemController* items = game::ItemController::Controller();
    ASSERT_NE(items, nullptr);
    // The lookup goes through the interface, the way code that knows no shop would ask. No rows
    // are injected here, so the answers come from the shipped table.
    game::IItemSourceDescriptor& source = Shop();
    struct Case {
        std::uint32_t id;
        std::vector<std::string> labels;  // none: no answer
    };
    // 7 is the table's last row, offered or not; stone is never sold.
    for (const Case& c : {Case{17, {"Raiders"}}, Case{7, {"Raiders"}}, Case{kStone, {}}}) {
        SCOPED_TRACE(c.id);
        const game::IItemBase* item = items->TryGetItemConfig(c.id);
        // Stone must have a config too: its missing answer then comes from the price table and not
        // from an unknown item.
        ASSERT_NE(item, nullptr);
        const auto entries = source.SourcesFor(*item);
        ASSERT_EQ(entries.has_value(), !c.labels.empty());
        // An absent answer has nothing to dereference, and the line above has already checked that
        // none was expected.
        if (!entries) continue;
        std::vector<std::string> labels;
        for (const game::WhereToFindParameters& entry : *entries) labels.push_back(entry.label);
        EXPECT_EQ(labels, c.labels);
    }
}

TEST_F(ReputationTrade, SeededBasketsPayExactlyForWhatReachesTheBag) {
    // The fixed seed repeats the same baskets on one standard library. Another library may shuffle
    // and distribute differently, so the checks below name no particular items.
    std::mt19937 random(140);
    game::ItemCollectionBase* bag = game::ItemCollectionBase::FindByName("Inventory");
    ASSERT_NE(bag, nullptr);
    // Both outcomes are counted over all rounds, so the test cannot pass on baskets that were all
    // bought or all refused.
    int moved = 0, kept = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Open();
        // What the stall shows (the prices taken at its first opening, less what was bought).
        std::vector<std::uint32_t> offer;
        for (std::uint32_t i = 0; i < Window().Shop().CollectionSize(); ++i)
            if (const auto* item = Window().Shop().Item(i).item()) offer.push_back(item->ID());
        if (offer.empty()) break;
        std::shuffle(offer.begin(), offer.end(), random);
        // Capped by what is left on show: with two items left, a roll of 4 becomes 2. Taking the
        // front of the shuffled list gives each stack its own place in the offer.
        const int stacks = std::min<int>(std::uniform_int_distribution<int>(1, 4)(random), static_cast<int>(offer.size()));
        std::vector<std::pair<game::InventoryItemBase*, std::uint32_t>> picked;
        std::map<std::uint32_t, std::uint32_t> before;
        for (int s = 0; s < stacks; ++s) {
            const std::uint32_t id = offer[static_cast<std::size_t>(s)];
            const std::uint32_t count = std::uniform_int_distribution<std::uint32_t>(1, 4)(random);
            before[id] = Bag().GetItemCount(id, false);
            picked.emplace_back(Pick(id, count), count);
        }
        const std::int32_t total = Shop().Total(Window().Basket());
        // A short balance now and then, and a bag of random room.
        const bool short_ = std::uniform_int_distribution<int>(0, 3)(random) == 0;
        // One below the total is the closest balance that must fail: a total of 12 gets 11, or 62
        // when it is meant to suffice.
        game::GameManager::Instance()->Currency().SetReputation(short_ ? total - 1 : total + 50);
        const std::uint32_t room = std::uniform_int_distribution<std::uint32_t>(0, 2)(random);
        // Stones fill the bag until at most `room` slots are empty, or until it takes no more. A
        // basket that can be paid for may then still have items the bag refuses.
        while (bag->GetEmptySlotCount(true) > room && Bag().AddItem(kStone, "Test", 50)) {}
        const std::int32_t reputation = Reputation();
        const std::int32_t spent = Shop().Purchase(Window().Basket());
        EXPECT_EQ(Reputation(), reputation - spent);
        std::int32_t paidFor = 0;
        for (const auto& [item, count] : picked) {
            const std::uint32_t id = item->ID();
            // The subtraction is unsigned: a bag that lost items would wrap to a huge gain and
            // fail the comparison with `count`.
            const std::uint32_t gained = Bag().GetItemCount(id, false) - before[id];
            bool inBasket = false;
            // Searches by pointer, not by id, so it is the very stack picked above that must have
            // left or stayed.
            for (std::uint32_t i = 0; i < Window().Basket().CollectionSize(); ++i)
                inBasket = inBasket || Window().Basket().Item(i).item() == item;
            if (gained) {
                EXPECT_EQ(gained, count) << id << " reaches the bag whole, once";
                EXPECT_FALSE(inBasket) << id;
                ++moved;
                // Truncated stack by stack, as the purchase does it: stacks costing 4.5 and 7.5
                // add 4 and 7, which makes 11 and not 12.
                paidFor += static_cast<std::int32_t>(Shop().GetPurchasePrice(id) * static_cast<float>(count));
            } else {
                ++kept;
                EXPECT_TRUE(inBasket) << id << " refused or unpaid: it stays in the basket";
            }
        }
        EXPECT_EQ(spent, paidFor) << "reputation spent is the truncated cost of the items moved";
        if (short_) {
            // A short balance stops the whole basket, even where one of its stacks alone could
            // have been paid.
            EXPECT_EQ(spent, 0);
        }
        // Room for the next round.
        while (Bag().GetItemCount(kStone, false) > 0 && Bag().RemoveItem(kStone, 50, false)) {}
        // Closes the shop so that the next Open() lays it out again with an empty basket; stacks
        // kept this round do not carry over.
        game::GameManager::Instance()->Bus()->Publish(game::ReputationShopState(false, false));
        Step();
    }
    EXPECT_GT(moved, 0) << "the seed buys some stacks";
    EXPECT_GT(kept, 0) << "and leaves some unpaid";
}

}  // namespace
}  // namespace raidertest
