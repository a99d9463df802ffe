/*
 * Checks how a table asset's type name is resolved to a registered row type, and how the provider
 * then picks and serves the table for that type. The fixture registers row types from two
 * namespaces in one shared set and hands it to the provider, so direct calls to Resolve and
 * look-ups through the provider follow the same names. Tests add tables as a type name plus JSON
 * text, ask for rows by type, and read both the result and the errors logged on the way. The last
 * two tests turn to importing a table and to loading the packaged collection.
 */
#include <gtest/gtest.h>

#include "framework/balance/BalanceAssetProvider.h"
#include "platform/assets/Resources.h"
#include "tests/framework/FrameworkTestRecords.h"
#include "tests/platform/engine/TestWorld.h"

namespace frameworktest {
namespace {

using framework::BalanceRowType;
using framework::RowTypeOf;

class BalanceAssetProviderTest : public platform::testing::TestWorld {
protected:
    BalanceAssetProviderTest() {
        types->Add<LootRow>();
        types->Add<RareLootRow>();
        types->Add<PriceRow>();
        types->Add<other::PriceRow>();
        types->Add<other::LootRow>();
        provider.SetTypes(types);
    }

    void AddTable(std::string typeName, std::string json) {
        provider.AddTable(std::make_unique<framework::BalanceTableAsset>(std::move(typeName), std::move(json)));
    }

    // The cast is unchecked, so pass only a table that was asked for with the row type LootRow.
    std::vector<std::string> NamesIn(const std::unique_ptr<framework::BalanceTable>& table) {
        std::vector<std::string> names;
        for (const LootRow& row : static_cast<framework::TypedBalanceTable<LootRow>&>(*table).rows)
            names.push_back(row.Name);
        return names;
    }

    std::shared_ptr<framework::BalanceTypes> types = std::make_shared<framework::BalanceTypes>();
    framework::BalanceAssetProvider provider;
};

TEST_F(BalanceAssetProviderTest, ATableNamesItsRowTypeByQualifiedFullOrSimpleName) {
    struct Case {
        std::string name;
        const BalanceRowType* expected;
    };
    const Case cases[] = {
        {"Tests.Framework.Balance.LootRow, TestGame", &RowTypeOf<LootRow>()},
        {"Tests.Framework.Balance.LootRow,TestGame", &RowTypeOf<LootRow>()},
        {"Tests.Framework.Balance.LootRow", &RowTypeOf<LootRow>()},
        {"RareLootRow", &RowTypeOf<RareLootRow>()},
        // The simple name of a type in two modules: the first module's.
        {"LootRow", &RowTypeOf<LootRow>()},
        // A full name with its module, for a type whose simple name another module shares.
        {"Tests.Other.LootRow, TestTools", &RowTypeOf<other::LootRow>()},
    };
    for (const Case& c : cases) EXPECT_EQ(types->Resolve(c.name), c.expected) << c.name;
    // A simple name shared by types of two modules counts as resolved without an error, unlike
    // PriceRow in the next test.
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(BalanceAssetProviderTest, AnAmbiguousSimpleNameIsReportedAndTheFirstIsTaken) {
    ExpectError("[BalanceService] Multiple types In Project [PriceRow]");
    ExpectError("Tests.Framework.Balance.PriceRow");
    ExpectError("Tests.Other.PriceRow");
    EXPECT_EQ(types->Resolve("PriceRow"), &RowTypeOf<PriceRow>());
    const auto errors = log.Errors();
    // One heading plus one line for each candidate, with the type that was taken listed first.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[1].message, "Tests.Framework.Balance.PriceRow");
    EXPECT_EQ(errors[2].message, "Tests.Other.PriceRow");
}

TEST_F(BalanceAssetProviderTest, OnlyTheExactRowTypeIsServedAndTheFirstTableWins) {
    // Both names resolve to the same row type. The rows of the second table are neither merged in
    // nor preferred.
    AddTable("LootRow", R"([{"Name":"first"}])");
    AddTable("Tests.Framework.Balance.LootRow", R"([{"Name":"second"}])");
    EXPECT_TRUE(provider.CanProvide(platform::TypeOf<LootRow>()));
    EXPECT_FALSE(provider.CanProvide(platform::TypeOf<RareLootRow>()));
    EXPECT_FALSE(provider.CanProvide(platform::TypeOf<framework::IBalance>()));
    EXPECT_EQ(NamesIn(provider.GetBalance(RowTypeOf<LootRow>())), (std::vector<std::string>{"first"}));
    // Asking for a type that has no table throws, so callers should ask CanProvide first.
    EXPECT_THROW(provider.GetBalance(RowTypeOf<RareLootRow>()), platform::InvalidOperationError);
}

TEST_F(BalanceAssetProviderTest, ATableWhoseTypeIsGoneIsReportedEachTimeAndHidesNothing) {
    // The unresolvable table is added first on purpose: a search that stopped at it would never
    // reach the LootRow table.
    AddTable("Tests.Framework.Balance.RemovedRow", R"([{"Id":1}])");
    AddTable("Tests.Framework.Balance.LootRow", R"([{"Name":"kept"}])");
    ExpectError("[BalanceService] Config Type Missed In Project [Tests.Framework.Balance.RemovedRow]");
    EXPECT_TRUE(provider.CanProvide(platform::TypeOf<LootRow>()));
    EXPECT_EQ(NamesIn(provider.GetBalance(RowTypeOf<LootRow>())), (std::vector<std::string>{"kept"}));
    // One error comes from CanProvide and one from GetBalance, as each call meets the unresolved
    // name again.
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(BalanceAssetProviderTest, WithoutRowTypesNothingResolves) {
    // SetTypes is not called here, so even a name that the fixture's provider would resolve finds
    // nothing.
    framework::BalanceAssetProvider untyped;
    untyped.AddTable(std::make_unique<framework::BalanceTableAsset>("LootRow", "[]"));
    EXPECT_FALSE(untyped.CanProvide(platform::TypeOf<LootRow>()));
}

TEST_F(BalanceAssetProviderTest, ImportingATableReportsWhetherItChanged) {
    framework::BalanceTableAsset table;
    EXPECT_TRUE(table.Initialize("LootRow", "[]", *types));
    EXPECT_EQ(table.ConfigTypeName(), "Tests.Framework.Balance.LootRow, TestGame");
    // The full name resolves to the type already stored under its qualified name, and the text is
    // the same, so nothing changed.
    EXPECT_FALSE(table.Initialize("Tests.Framework.Balance.LootRow", "[]", *types));
    EXPECT_TRUE(table.Initialize("LootRow", R"([{"Id":1}])", *types));
    // False also covers a name that matches no type. The table then keeps the text of the import
    // before it, which the last check reads back.
    EXPECT_FALSE(table.Initialize("importer-settings", "{}", *types));
    EXPECT_TRUE(log.Contains("[BalanceImport] No type matches 'importer-settings'; skipping.",
                             platform::LogLevel::Warning));
    EXPECT_EQ(table.JsonText(), R"([{"Id":1}])");
}

TEST_F(BalanceAssetProviderTest, ThePackagedCollectionGathersTheBalanceFolder) {
    // The asset type is registered before the load below, which asks for the collection by that
    // type.
    framework::RegisterBalanceAssetType(engine.Assets());
    auto* packaged = platform::Resources::Load<framework::BalanceAssetProvider>("BalanceAssetProvider");
    ASSERT_NE(packaged, nullptr);
    auto* example = packaged->GetObject("Architecture.Core.Example.ExampleConfig");
    ASSERT_NE(example, nullptr);
    EXPECT_EQ(example->Source(), "balance/Architecture.Core.Example.ExampleConfig.json");
    // Every packaged table is a JSON array.
    for (framework::BalanceTableAsset* table : packaged->Items())
        EXPECT_EQ(table->JsonText().find_first_not_of(" \r\n\t"), table->JsonText().find('[')) << table->Source();
}

} // namespace
} // namespace frameworktest
