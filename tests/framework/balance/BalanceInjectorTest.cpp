/*
 * Runs models through registration on a live core and checks which balance rows reach them, in
 * what order, and what is logged when a table is missing or bad. Most tests add JSON tables, start
 * the core and then register a model; the injector works during that registration, so the tables
 * and the injector must be in place before it. Results are read from the model's own lists, from
 * the record of steps and from the log. The later tests swap in a provider that reads its tables
 * from a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/balance/FileBalanceProvider.h"
#include "tests/framework/balance/BalanceTestModels.h"
#include "tests/SourcePaths.h"

namespace frameworktest {
namespace {

const char* kLoot = R"([{"Id":1,"Name":"Axe","Weight":3},{"Id":2,"Name":"Rope","Weight":1}])";

class BalanceInjectorTest : public BalanceWorld {};

TEST_F(BalanceInjectorTest, SavedDataComesFirstThenTablesThenInitialisation) {
    AddTable("Tests.Framework.Balance.LootRow", kLoot);
    AddTable("PriceRow", R"([{"Id":1,"Price":2.5}])");
    Start();
    auto& model = Register<LootModel>("loot");
    // Saved data and both tables arrive between Inject and Initialize, so a model can rely on its
    // rows once Initialize runs.
    EXPECT_EQ(record.With("loot."), (Calls{"loot.Inject", "loot.InjectData", "loot.InjectBalance(loot 2)",
                                           "loot.InjectBalance(price 1)", "loot.Initialize"}));
    EXPECT_EQ(model.loot[1], (LootRow{{}, 2, "Rope", 1}));
    EXPECT_FLOAT_EQ(model.prices[0].Price, 2.5f);
}

TEST_F(BalanceInjectorTest, ATableTheProviderLacksIsSkippedSilently) {
    AddTable("Tests.Framework.Balance.LootRow", kLoot);
    Start();
    auto& model = Register<LootModel>("loot");
    // The handler for prices is not called at all, which differs from being called with an empty
    // list.
    EXPECT_EQ(record.With("InjectBalance"), (Calls{"loot.InjectBalance(loot 2)"}));
    EXPECT_TRUE(model.prices.empty());
}

TEST_F(BalanceInjectorTest, EveryRegistrationGetsItsOwnFreshRows) {
    AddTable("Tests.Framework.Balance.LootRow", kLoot);
    Start();
    auto& first = Register<LootModel>("first");
    auto& second = Register<LootModel>("second");
    first.loot[0].Name = "changed";
    EXPECT_EQ(second.loot[0].Name, "Axe");

    // Adding a model again injects it again. The changed name turns back into Axe because the rows
    // are handed out afresh, and the record then holds two loot injections for this model.
    Models().AddModel(first);
    EXPECT_EQ(first.loot[0].Name, "Axe");
    EXPECT_EQ(record.With("first.InjectBalance").size(), 2u);
}

TEST_F(BalanceInjectorTest, FieldsOfAListOfRowsReceiveTheRowsInOrder) {
    AddTable("Tests.Framework.Balance.LootRow", kLoot);
    AddTable("Tests.Framework.Balance.RareLootRow", "[]");
    Start();
    auto& model = Register<OfferModel>("offers");
    ASSERT_EQ(model.offers.size(), 2u);
    EXPECT_EQ(model.offers[0].Name, "Axe");
    EXPECT_EQ(model.offers[1].Name, "Rope");
    // The field starts out with one row, so finding it empty proves that an empty table replaces
    // the contents.
    EXPECT_TRUE(model.rare.empty());
}

TEST_F(BalanceInjectorTest, ModelsRegisteredBeforeTheInjectorAreNotVisited) {
    AddTable("Tests.Framework.Balance.LootRow", kLoot);
    // Started without providers, so no injector exists while the first model is registered.
    StartCore();
    auto& early = Register<LootModel>("early");
    framework::BalanceInjector injector(Models(), &provider, rowTypes);
    EXPECT_TRUE(early.loot.empty());
    auto& late = Register<LootModel>("late");
    EXPECT_EQ(late.loot.size(), 2u);
}

TEST_F(BalanceInjectorTest, WithoutAProviderEveryModelIsReported) {
    ExpectError("Null IBalanceProvider");
    ExpectError("Wrong Initialized exception");
    Start(nullptr);
    // A missing provider does not stop a model from starting. Both still reach Initialize, and the
    // log ends with three errors for the two models.
    Register<LootModel>("one");
    Register<LootModel>("two");
    EXPECT_TRUE(record.With("InjectBalance").empty());
    EXPECT_EQ(record.With(".Initialize"), (Calls{"one.Initialize", "two.Initialize"}));
    EXPECT_EQ(log.Errors().size(), 3u);
}

// Bad content: each case is logged with the table's file, and the model starts
// without that table.
TEST_F(BalanceInjectorTest, AnUnreadableTableIsLoggedAndTreatedAsMissing) {
    struct Case {
        std::string json;
        std::string error;
    };
    // Row indexes in the messages count from 0, columns from 1. In the 1e400 case, column 28 is
    // the first digit of the number that overflows. 2147483648 is one more than a 32-bit signed
    // integer can hold. The byte C3 opens a two-byte UTF-8 sequence that 28 cannot continue. With
    // 100000 opening brackets, the 513th is the first one past the limit of 512 levels. The last
    // case is a valid row followed by a number of 20000 digits, hence element [1].
    const Case cases[] = {
        {R"([{"Id":1,"Name":"Axe")", "(balance/Tests.Framework.Balance.LootRow.json) does not parse"},
        {R"({"Id":1})", "(balance/Tests.Framework.Balance.LootRow.json) does not parse"},
        {R"([{"Id":1},{"Id":2,"Weight":"heavy"}])",
         "(balance/Tests.Framework.Balance.LootRow.json): row and field [1].Weight"},
        {R"([{"Id":1},{"Id":2,"Weight":1e400}])",
         "(balance/Tests.Framework.Balance.LootRow.json) does not parse: Invalid JSON field '[1].Weight' at line 1, "
         "column 28: number overflow"},
        {R"([{"Id":1,"Weight":2147483648}])",
         "(balance/Tests.Framework.Balance.LootRow.json): row and field [0].Weight: the number 2147483648 is outside"},
        {"[{\"Id\":1,\"Name\":\"\xC3\x28\"}]",
         "(balance/Tests.Framework.Balance.LootRow.json) does not parse: Invalid JSON field '[0].Name'"},
        {std::string(100000, '['),
         "(balance/Tests.Framework.Balance.LootRow.json) does not parse: Invalid JSON at line 1, column 513: arrays "
         "and objects nest deeper than 512 levels"},
        {"[" + std::string(20000, '1').insert(0, "{\"Id\":1},") + "]",
         "(balance/Tests.Framework.Balance.LootRow.json) does not parse: Invalid JSON field '[1]'"},
    };
    StartCore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        framework::BalanceAssetProvider tables;
        tables.SetTypes(rowTypes);
        tables.AddTable(std::make_unique<framework::BalanceTableAsset>(
            "Tests.Framework.Balance.LootRow", c.json, "balance/Tests.Framework.Balance.LootRow.json"));
        // A good table next to the bad one shows that the fault stays within its own table.
        tables.AddTable(std::make_unique<framework::BalanceTableAsset>("PriceRow", R"([{"Id":1,"Price":2.5}])"));
        // Declared after the tables it points to, so it is destroyed before them at the end of
        // each pass, and the next case starts with a single injector.
        framework::BalanceInjector injector(Models(), &tables, rowTypes);
        // Cleared for each case, since the counts below must cover this registration alone.
        log.Clear();
        record.Clear();
        ExpectError(c.error);
        auto& model = Register<LootModel>("loot");
        EXPECT_TRUE(model.loot.empty());
        EXPECT_EQ(record.With("InjectBalance"), (Calls{"loot.InjectBalance(price 1)"}));
        EXPECT_EQ(record.With(".Initialize"), (Calls{"loot.Initialize"}));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].message.find(c.error), std::string::npos) << log.Errors()[0].message;
    }
}

TEST_F(BalanceInjectorTest, AnUnknownMemberIsNamedInAWarningAndIgnored) {
    AddTable("Tests.Framework.Balance.LootRow", R"([{"Id":4,"name":"Saw","Wieght":2}])");
    Start();
    auto& model = Register<LootModel>("loot");
    ASSERT_EQ(model.loot.size(), 1u);
    EXPECT_EQ(model.loot[0].Name, "Saw");  // keys match ignoring case
    // The misspelt key fills nothing, so the field keeps its default of 0.
    EXPECT_EQ(model.loot[0].Weight, 0);
    EXPECT_TRUE(log.Contains("unknown member [0].Wieght is ignored", platform::LogLevel::Warning));
}

// A broken export repeats one fault in every row: each kind is one line with its count, so the
// log stays short however long the table.
TEST_F(BalanceInjectorTest, RepeatedFaultsAreLoggedOncePerKindWithTheirCount) {
    std::string rows = "[";
    // Rows 0 to 4999 each carry a Weight of the wrong type and two unknown members. The row
    // appended after the loop has index 5000 and a bad Id, a fault that occurs just once.
    for (int i = 0; i < 5000; ++i)
        rows += std::string(i ? "," : "") + R"({"Id":)" + std::to_string(i) + R"(,"Weight":"heavy","Colour":1,"Drops":[1]})";
    rows += R"(,{"Id":"x"}])";
    AddTable("Tests.Framework.Balance.LootRow", rows);
    const char* kFile = "(balance/Tests.Framework.Balance.LootRow.json)";
    // Both expected errors contain the file name, so this one expectation fits them both.
    ExpectError(kFile);
    Start();
    auto& model = Register<LootModel>("loot");
    EXPECT_TRUE(model.loot.empty());
    std::vector<std::string> errors, warnings;
    // Any entry about the file that is not a warning lands among the errors, so an extra line of
    // another level would break the count.
    for (const auto& entry : log.Entries())
        if (entry.message.find(kFile) != std::string::npos)
            (entry.level == platform::LogLevel::Warning ? warnings : errors).push_back(entry.message);
    ASSERT_EQ(errors.size(), 2u);
    // A merged line names the first row that had the fault.
    EXPECT_NE(errors[0].find("row and field [0].Weight: "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("(5000 times in the table)"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("row and field [5000].Id: "), std::string::npos) << errors[1];
    EXPECT_EQ(errors[1].find("times in the table"), std::string::npos) << "a fault seen once has no count";
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("unknown member [0].Colour is ignored (5000 times in the table)"), std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[1].find("unknown member [0].Drops is ignored (5000 times in the table)"), std::string::npos)
        << warnings[1];
}

class FileBalanceProviderTest : public BalanceWorld {
protected:
    // Only the loot table gets a file. PriceRow has none, which the test of missing files relies
    // on.
    FileBalanceProviderTest() {
        std::filesystem::create_directories(folder / "Tables");
        std::ofstream(folder / "Tables" / "LootRow.txt") << kLoot;
    }
    ~FileBalanceProviderTest() override { std::filesystem::remove_all(folder); }

    // One folder per test, as ctest runs tests side by side.
    std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        ("file-balance-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(FileBalanceProviderTest, ReadsOneFilePerRowTypeAndSkipsMissingOnes) {
    framework::FileBalanceProvider files(folder.string(), "Tables", ".txt");
    // This provider answers yes for a row type without a file. The gap shows only when the rows
    // are fetched, and the price handler is then not called.
    EXPECT_TRUE(files.CanProvide(platform::TypeOf<PriceRow>()));
    Start(&files);
    auto& model = Register<LootModel>("loot");
    EXPECT_EQ(model.loot.size(), 2u);
    EXPECT_EQ(record.With("InjectBalance"), (Calls{"loot.InjectBalance(loot 2)"}));
}

TEST_F(FileBalanceProviderTest, ATablePastTheSizeBoundIsRefusedUnparsed) {
    // Well-formed rows padded past the bound: the size alone refuses it.
    std::string text = kLoot;
    // The padding goes in right after the opening bracket, where JSON allows spaces, so the text
    // stays valid and exceeds the bound by the length of kLoot.
    text.insert(1, std::string(framework::BalanceTableAsset::kMaxTextBytes, ' '));
    std::ofstream(folder / "Tables" / "LootRow.txt", std::ios::binary | std::ios::trunc) << text;
    framework::FileBalanceProvider files(folder.string(), "Tables", ".txt");
    ExpectError("LootRow.txt) is larger than 4194304 bytes: not read");
    Start(&files);
    auto& model = Register<LootModel>("loot");
    EXPECT_TRUE(model.loot.empty());
    EXPECT_EQ(log.Errors().size(), 1u);

    // One byte less is read as usual.
    text.erase(1, text.size() - framework::BalanceTableAsset::kMaxTextBytes);
    // The erase removed exactly the excess, all of it padding, so the text now sits on the bound
    // itself: a table of exactly this size is accepted.
    ASSERT_EQ(text.size(), framework::BalanceTableAsset::kMaxTextBytes);
    std::ofstream(folder / "Tables" / "LootRow.txt", std::ios::binary | std::ios::trunc) << text;
    // The same provider now returns the rows, so the file is read again for a new registration and
    // the earlier refusal is not remembered.
    EXPECT_EQ(Register<LootModel>("again").loot.size(), 2u);
}

TEST_F(FileBalanceProviderTest, DefaultsAreTheStreamingFolderAndSheetImport) {
    const framework::FileBalanceProvider files;
    // The file is named after the simple name of the row type, without its namespace.
    EXPECT_EQ(files.FileOf(platform::TypeOf<LootRow>()),
              std::filesystem::path(HF_CONTENT_DIR) / "streaming" / "SheetImport" / "LootRow.json");
}

} // namespace
} // namespace frameworktest
