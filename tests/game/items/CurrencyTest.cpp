/*
 * Checks currency amounts on two levels: decorators converting into one another inside a group,
 * and the add, set and remove calls of item collections and the manager. The first fixture
 * prepares three linked definitions, which tests adjust before building a group from them. Setting
 * one decorator's amount can then push value up, down or out of the others, and the tests read the
 * result back from each. The later tests use the item fixture with currency 1 and follow amounts
 * through the canHoldCurrencies flag and the loot collections.
 */
#include <gtest/gtest.h>

#include "game/items/catalogue/CurrencyDefinition.h"
#include "game/items/InventoryManager.h"
#include "tests/game/items/ItemsFixture.h"

namespace itemstest {
namespace {

enum : std::uint32_t { kCopperCoin = 11, kSilverCoin = 12, kGoldCoin = 13 };

// Copper, silver and gold: 1 gold = 100 silver, 1 silver = 100 copper, both
// marked for automatic conversion.
class CurrencyTest : public ::testing::Test {
protected:
    static game::CurrencyDefinition Define(std::uint32_t id, const char* single, const char* plural) {
        game::CurrencyDefinition currency;
        currency.ID = id;
        currency.Name = plural;
        currency.singleName = single;
        currency.pluralName = plural;
        // Off by default, so amounts keep their decimals unless a test turns fraction conversion
        // on.
        currency.convertFractions = false;
        return currency;
    }
    CurrencyTest() {
        // Tests reach these by position, 0 for copper, 1 for silver and 2 for gold, so the order
        // matters.
        definitions = {Define(kCopperCoin, "copper", "coppers"), Define(kSilverCoin, "silver", "silvers"),
                       Define(kGoldCoin, "gold", "golds")};
        // Each entry holds the factor, the target id and the automatic flag: one gold gives 100
        // silver. Copper gets no entry of its own, so conversions from copper have to be worked
        // out by inverting these.
        definitions[2].currencyConversions = {{100.0f, static_cast<std::int32_t>(kSilverCoin), true}};
        definitions[1].currencyConversions = {{100.0f, static_cast<std::int32_t>(kCopperCoin), true}};
    }
    // Dereferences the look-up directly, so the id must belong to the group.
    game::CurrencyDecorator& Of(game::CurrencyDecoratorCollection& group, std::uint32_t id) { return *group.Get(id); }

    platform::MemoryLogSink log;
    // Declared after the sink it refers to, so it is destroyed first and the sink outlives its
    // use.
    platform::ScopedLogSink scope{log};
    std::vector<game::CurrencyDefinition> definitions;
};

TEST_F(CurrencyTest, ConvertingOnMaxMovesWholeMultiplesUpWithOneEventPerChangedAmount) {
    definitions[0].convertOnMax = true;
    definitions[0].maximum = 1000.0f;
    definitions[0].maxCurrencyID = kGoldCoin;
    // A direct copper to gold rate for this test, 100 copper to one gold. Of 2500 copper, two
    // whole maximums of 1000 convert into 2000 * 0.01 = 20 gold, and 500 stay.
    definitions[0].currencyConversions = {{0.01f, static_cast<std::int32_t>(kGoldCoin), false}};
    game::CurrencyDecoratorCollection group(definitions);
    std::vector<std::string> changes;
    std::vector<platform::Connection> connections;
    for (const auto& d : group.Decorators())
        connections.push_back(d->OnCurrencyChanged.Connect([&changes](float before, game::CurrencyDecorator& changed) {
            changes.push_back(changed.currency().pluralName + " from " + std::to_string(static_cast<int>(before)));
        }));
    Of(group, kCopperCoin).SetAmount(2500.0f);
    EXPECT_FLOAT_EQ(Of(group, kCopperCoin).amount(), 500.0f);
    EXPECT_FLOAT_EQ(Of(group, kGoldCoin).amount(), 20.0f);
    // Gold is reported before copper, and copper just once with its amount from before the call;
    // the passing value of 2500 must not appear.
    EXPECT_EQ(changes, (std::vector<std::string>{"golds from 0", "coppers from 0"}));
}

TEST_F(CurrencyTest, FractionsMoveDownIntoTheFractionCurrency) {
    definitions[1].convertFractions = true;
    definitions[1].fractionCurrencyID = kCopperCoin;
    game::CurrencyDecoratorCollection group(definitions);
    // The half silver becomes 0.5 * 100 = 50 copper.
    Of(group, kSilverCoin).SetAmount(12.5f);
    EXPECT_FLOAT_EQ(Of(group, kSilverCoin).amount(), 12.0f);
    EXPECT_FLOAT_EQ(Of(group, kCopperCoin).amount(), 50.0f);
}

TEST_F(CurrencyTest, ANegativeAmountBorrowsFromTheChainAndSettlesItsOwnFractions) {
    for (bool silverConvertsFractions : {false, true}) {
        SCOPED_TRACE(silverConvertsFractions);
        definitions[1].convertFractions = silverConvertsFractions;
        definitions[1].fractionCurrencyID = kCopperCoin;
        // A new group for each pass, so both start from zero. Covering -50 copper takes half a
        // silver, which leaves 2.5 silver and no copper; with fractions on, that half returns as
        // 50 copper beside 2 silver. Both results are worth 250 copper.
        game::CurrencyDecoratorCollection group(definitions);
        Of(group, kSilverCoin).SetAmount(3.0f);
        Of(group, kCopperCoin).SetAmount(-50.0f);
        EXPECT_FLOAT_EQ(Of(group, kSilverCoin).amount(), silverConvertsFractions ? 2.0f : 2.5f);
        EXPECT_FLOAT_EQ(Of(group, kCopperCoin).amount(), silverConvertsFractions ? 50.0f : 0.0f);
    }
}

TEST_F(CurrencyTest, AmountsWithConversionsValueTheWholeChain) {
    game::CurrencyDecoratorCollection group(definitions);
    Of(group, kCopperCoin).SetAmount(3.0f);
    Of(group, kSilverCoin).SetAmount(2.0f);
    Of(group, kGoldCoin).SetAmount(1.0f);
    // Silver counts 2 * 100 and gold 1 * 100 * 100, making 10203 in all. The removal check below
    // uses exactly this total, so the limit itself is allowed.
    EXPECT_FLOAT_EQ(Of(group, kCopperCoin).GetAmount(true), 3.0f + 200.0f + 10000.0f);
    EXPECT_FLOAT_EQ(Of(group, kCopperCoin).GetAmount(false), 3.0f);
    const auto table = Of(group, kCopperCoin).ConversionFactors();
    EXPECT_FLOAT_EQ(table.at(kSilverCoin), 0.01f);
    // Gold is reached through silver, so the factor is 0.01 * 0.01.
    EXPECT_FLOAT_EQ(table.at(kGoldCoin), 0.0001f);
    EXPECT_TRUE(Of(group, kCopperCoin).CanRemove(10203.0f, true));
    EXPECT_FALSE(Of(group, kCopperCoin).CanRemove(4.0f, false));
}

TEST_F(CurrencyTest, TextsUseTheSingularBetweenMinusOneAndOne) {
    const game::CurrencyDefinition& copper = definitions[0];
    struct Case {
        float amount;
        std::string format;
        std::string text;
    } cases[] = {
        {1.0f, "", "1 copper"},
        {-1.0f, "", "-1 copper"},
        {2.0f, "", "2 coppers"},
        {2.5f, "{3}: {0}", "coppers: 2.5"},
        {2.0f, "{0} {7}", "(Formatting not valid)"},
        {2.0f, "{0", "(Formatting not valid)"},
    };
    for (const Case& c : cases) EXPECT_EQ(copper.ToString(c.amount, 0, 0, c.format), c.text) << c.format;
    game::CurrencyDecorator unknown(nullptr, 5.0f);
    EXPECT_EQ(unknown.ToString(), "");
    unknown.SetAmount(-3.0f);
    EXPECT_FLOAT_EQ(unknown.amount(), -3.0f) << "a decorator without a currency never converts";
}

TEST_F(CurrencyTest, AFreeStandingAmountWarnsWhenAskedToConvert) {
    game::CurrencyDecorator alone(definitions[0]);
    alone.SetAmount(4.0f);
    // Without a group there is no chain to value, so the decorator answers with its own amount and
    // logs a warning.
    EXPECT_FLOAT_EQ(alone.GetAmount(true), 4.0f);
    bool warned = false;
    for (const auto& entry : log.Entries())
        warned = warned || entry.message.find("Can't convert currency because this lookup is not in a container") !=
                               std::string::npos;
    EXPECT_TRUE(warned);
}

using CollectionCurrencyTest = ItemsFixture;

TEST_F(CollectionCurrencyTest, CollectionsGateAddingAndSettingOnCanHoldCurrencies) {
    auto bag = MakeCollection(2);
    // Adding zero succeeds although the amount does not change.
    EXPECT_TRUE(bag->AddCurrency(1, 0.0f));
    EXPECT_TRUE(bag->AddCurrency(1, 5.0f));
    EXPECT_FLOAT_EQ(bag->GetCurrencyCount(1), 5.0f);
    EXPECT_FALSE(bag->AddCurrency(1, -2.0f)) << "a negative add is refused";
    EXPECT_FALSE(bag->AddCurrency(99, 1.0f)) << "no decorator for that currency";
    EXPECT_FALSE(bag->RemoveCurrency(1, 6.0f, false));
    EXPECT_TRUE(bag->RemoveCurrency(1, 2.0f, false));
    // 5 - 2 = 3 also shows that the refused add of -2 and the refused removal of 6 changed
    // nothing.
    EXPECT_FLOAT_EQ(bag->GetCurrencyCount(1), 3.0f);

    // Remembered so that the refusals below can be shown to add no line, whatever was logged
    // earlier.
    const auto linesBefore = log.Entries().size();
    bag->canHoldCurrencies = false;
    EXPECT_FALSE(bag->AddCurrency(1, 5.0f));
    EXPECT_FALSE(bag->SetCurrency(1, 9.0f));
    EXPECT_FALSE(bag->CanRemoveCurrency(1, 1.0f, false));
    EXPECT_FLOAT_EQ(bag->GetCurrencyCount(1), 3.0f) << "counting does not look at the flag";
    EXPECT_EQ(log.Entries().size(), linesBefore) << "a refusing collection writes no log line";
}

TEST_F(CollectionCurrencyTest, TheManagerSpreadsCurrencyOverTheLootCollections) {
    game::InventoryManager manager;
    manager.Bind();
    auto first = MakeCollection(1, "First");
    auto second = MakeCollection(1, "Second");
    EXPECT_FALSE(manager.AddCurrency(1, 5.0f)) << "no loot collection holds currencies";
    manager.AddLootCollection(*first);
    manager.AddLootCollection(*second);
    // Cleared after registration, so the manager has to look at the flag when adding; the whole
    // amount then goes to the second collection.
    first->canHoldCurrencies = false;
    EXPECT_TRUE(manager.AddCurrency(1, 5.0f));
    EXPECT_FLOAT_EQ(second->GetCurrencyCount(1), 5.0f);
    EXPECT_TRUE(manager.CanRemoveCurrency(1, 0.0f, false));
    EXPECT_TRUE(manager.CanRemoveCurrency(1, -3.0f, false));
    // A negative removal answers true but must leave the amount alone: the final 1 is 5 - 4, with
    // the 3 neither added nor taken.
    EXPECT_TRUE(manager.RemoveCurrency(1, -3.0f));
    EXPECT_FALSE(manager.RemoveCurrency(1, 6.0f));
    EXPECT_TRUE(manager.RemoveCurrency(1, 4.0f));
    EXPECT_FLOAT_EQ(manager.GetCurrencyCount(1, false), 1.0f);

    // A currency item turns into an amount and its object goes.
    game::InventoryItemBase& coins = Make(kGold, 7);
    EXPECT_TRUE(manager.AddItem(&coins));
    // The 7 coins join the 1 left over, and the item takes no slot.
    EXPECT_FLOAT_EQ(second->GetCurrencyCount(1), 8.0f);
    EXPECT_EQ(second->Item(0u).item(), nullptr);
    // Destruction is completed here; afterwards only the address of the coins may be used, not the
    // object.
    world.FlushDestroyed();
    EXPECT_FALSE(world.Owns(&coins));
}

}  // namespace
}  // namespace itemstest
