// The balance constants: how the table, its repeated names and the defaults
// combine, the typed reads and what a missing or malformed value gives, and the
// shipped table reaching the player's start through a real boot.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/manager/ConstantsModel.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/ConstantsController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

// A model given its table and then initialised, as the registry does.
std::unique_ptr<game::ConstantsModel> MakeModel(std::vector<game::ConstantConfig> rows,
                                                std::vector<std::pair<std::string, std::string>> defaults = {}) {
    // Initialize is the step that makes defaults given beforehand readable, so it comes last. The
    // caller owns the model and must keep it alive while using references to it.
    auto model = std::make_unique<game::ConstantsModel>();
    model->SetDefaults(std::move(defaults));
    model->InjectBalance(std::move(rows));
    model->Initialize();
    return model;
}

TEST(ConstantsModel, TableBeatsDefaultsAndTheLaterOfTwoRowsWins) {
    const auto owner = MakeModel(
        {{"PlayerStartDrones", "3"}, {"MaxPlayerNameLength", "12"}, {"MaxPlayerNameLength", "16"}},
        {{"PlayerStartDrones", "1"}, {"MinPlayerNameLength", "2"}});
    const game::ConstantsModel& model = *owner;
    // The table's 3 stands against the default of 1.
    EXPECT_EQ(model.ReadConfigValue<std::int32_t>("PlayerStartDrones"), 3) << "a default never replaces the table";
    EXPECT_EQ(model.ReadConfigValue<std::int32_t>("MinPlayerNameLength"), 2) << "a default fills a gap";
    EXPECT_EQ(model.ReadConfigValue<std::int32_t>("MaxPlayerNameLength"), 16);
    EXPECT_EQ(model.FindInt("PlayerStartDrones"), 3);
    // A missing name gives no value at all, so a caller can tell it from a stored 0.
    EXPECT_EQ(model.FindInt("Nowhere"), std::nullopt);
}

TEST(ConstantsModel, ReadsBeforeInitializationSeeTheTableOnly) {
    game::ConstantsModel model;
    model.SetDefaults({{"OnlyDefault", "7"}});
    model.InjectBalance({{"FromTable", "5"}});
    std::int32_t value = -1;
    // Rows can be read as soon as they are injected, while defaults wait for Initialize. The same
    // default is then found without being set again.
    EXPECT_TRUE(model.TryReadConfigValue("FromTable", value));
    EXPECT_FALSE(model.TryReadConfigValue("OnlyDefault", value));
    model.Initialize();
    EXPECT_TRUE(model.TryReadConfigValue("OnlyDefault", value));
    EXPECT_EQ(value, 7);
}

TEST(ConstantsModel, TextsConvertTheInvariantWay) {
    const auto owner = MakeModel({{"Negative", "-42"},
                                                  {"Signed", "+8"},
                                                  {"Delay", "4.25"},
                                                  {"Upper", "TRUE"},
                                                  {"Mixed", "False"},
                                                  {"EndTime", "2027/03/31 23:59:59"}});
    const game::ConstantsModel& model = *owner;
    // Signs are part of the number, and a leading plus is accepted as well as a minus.
    EXPECT_EQ(model.ReadConfigValue<std::int32_t>("Negative"), -42);
    EXPECT_EQ(model.ReadConfigValue<std::int32_t>("Signed"), 8);
    EXPECT_FLOAT_EQ(model.ReadConfigValue<float>("Delay"), 4.25f);
    // The words true and false are matched without regard to case.
    EXPECT_TRUE(model.ReadConfigValue<bool>("Upper"));
    EXPECT_FALSE(model.ReadConfigValue<bool>("Mixed"));
    // Texts stand as written; the reader that wants a date swaps the separators.
    EXPECT_EQ(model.ReadConfigValue<std::string>("EndTime"), "2027/03/31 23:59:59");
}

TEST(ConstantsModel, MissingKeyLogsOnReadAndNotOnTry) {
    const auto owner = MakeModel({{"Known", "1"}});
    const game::ConstantsModel& model = *owner;
    // The sink is declared before the scope that redirects logging to it, so it is still there
    // when the redirection ends.
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);

    // A read of a missing key still returns, with the zero value of the type asked for, and logs
    // one error each time; four reads make the four errors counted below.
    EXPECT_EQ(model.ReadConfigValue<std::int32_t>("IdPremiumLot"), 0);
    EXPECT_FALSE(model.ReadConfigValue<bool>("IdPremiumLot"));
    EXPECT_EQ(model.ReadConfigValue<float>("IdPremiumLot"), 0.0f);
    EXPECT_EQ(model.ReadConfigValue<std::string>("IdPremiumLot"), "");
    ASSERT_EQ(log.Errors().size(), 4u);
    EXPECT_TRUE(log.Contains("Can't find IdPremiumLot constant", platform::LogLevel::Exception));

    // The starting values differ from zero and empty on purpose: they show that a failed try
    // overwrites its output and does not leave it alone. Code that wants its own fallback must set
    // it after the failure.
    std::int32_t value = 99;
    std::string text = "left";
    EXPECT_FALSE(model.TryReadConfigValue("IdPremiumLot", value));
    EXPECT_FALSE(model.TryReadConfigValue("IdPremiumLot", text));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(log.Errors().size(), 4u) << "a try logs nothing";
}

// A key that exists but holds bad text is treated differently from a missing key: it throws from
// every kind of read, including those that otherwise report failure quietly.
TEST(ConstantsModel, MalformedValueReachesTheCaller) {
    struct Case {
        const char* text;
        // Selects the type the text is read as: a 32-bit integer when true, a bool when false.
        bool asInt;
    };
    // The integer cases are a fraction, an empty text, trailing letters and a number beyond the
    // 32-bit maximum of 2147483647. The bool cases show that "yes" and "1" are not accepted as
    // true.
    const Case cases[] = {{"3.5", true}, {"", true}, {"12abc", true}, {"99999999999", true},
                          {"yes", false}, {"1", false}};
    for (const Case& c : cases) {
        // Adds the text under test to any failure message, since all cases share the same checks.
        SCOPED_TRACE(c.text);
        const auto owner = MakeModel({{"Bad", c.text}});
        const game::ConstantsModel& model = *owner;
        if (c.asInt) {
            EXPECT_THROW(model.ReadConfigValue<std::int32_t>("Bad"), platform::FormatError);
            // The empty result is kept for a missing name; bad text does not fall back to it.
            EXPECT_THROW(model.FindInt("Bad"), platform::FormatError);
        } else {
            bool value = false;
            EXPECT_THROW(model.TryReadConfigValue("Bad", value), platform::FormatError);
        }
    }
    const auto owner = MakeModel({{"Delay", "1,5"}});
    const game::ConstantsModel& model = *owner;
    // Caught by hand because the message matters too: it has to name both the key and the
    // offending text, so that a bad row can be found in the table.
    try {
        model.ReadConfigValue<float>("Delay");
        ADD_FAILURE() << "a comma is no decimal separator";
    } catch (const platform::FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("Delay"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("1,5"), std::string::npos) << error.what();
    }
}

TEST(ShippedBalance, FreshInstallStartsWithTheTablesReanimatorsAndBlueprints) {
    // The folder is new, so no earlier save can supply the values checked here. It is declared
    // outside the inner block and so outlives the game that uses it.
    platform::testing::TemporaryFolder data;
    {
        // The inner block ends the run before the last check, which looks at the catalogue's
        // instance after the engine has gone.
        BootedGame run(data.Path());
        ASSERT_TRUE(run.StartUp(true));
        game::GameManager* manager = game::GameManager::Instance();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->Currency().ReanimatorsCount(), 3) << "not the fallback of 1";

        const game::BlueprintCatalog* catalog = game::BlueprintCatalog::Instance();
        ASSERT_NE(catalog, nullptr);
        // The totals guard against an empty catalogue, for which the checks inside the loops would
        // pass without testing anything.
        std::size_t blueprints = 0, learnedAtStart = 0;
        for (const game::ICraftingCategory* category : catalog->GetCategories())
            for (const game::BlueprintEntity* blueprint : category->Blueprints().Entities) {
                ++blueprints;
                if (blueprint->Config().PlayerLearnedBlueprint) ++learnedAtStart;
                // A repair mends an object and makes nothing to be named after.
                if (category->CategoryId() != "Repair") {
                    EXPECT_FALSE(blueprint->GetName().empty()) << blueprint->BlueprintId;
                }
                EXPECT_GE(blueprint->Config().AccessLevel, 1) << blueprint->GetName();
                // The traders' barter deals open up to level 30; crafting recipes by 10.
                const bool barter = category->CategoryId() == "Trader" || category->CategoryId() == "Medic";
                // The limit depends on the category: a level 25 deal passes under Trader or Medic
                // but fails anywhere else.
                EXPECT_LE(blueprint->Config().AccessLevel, barter ? 30 : 10) << blueprint->GetName();
            }
        EXPECT_GE(blueprints, 10u);
        EXPECT_GT(learnedAtStart, 0u);
        // Quitting comes before the log check so that errors raised during teardown are caught as
        // well.
        run.Engine().Quit();
        ExpectNoErrors(run.log);
    }
    EXPECT_EQ(game::BlueprintCatalog::Instance(), nullptr) << "the catalogue leaves with its engine";
}

// The start scene's constants controller carries a default for every row of
// the shipped table, and the defaults reach its model: a table that lacks a
// row reads the shipped value, not 0.
TEST(ShippedBalance, TheStartSceneDefaultsEveryConstantOfTheTable) {
    platform::testing::TemporaryFolder data;
    BootedGame run(data.Path());
    ASSERT_TRUE(run.StartUp(true));
    auto* controller = platform::FindObjectOfType<game::ConstantsController>();
    ASSERT_NE(controller, nullptr);
    const game::ConstantsModel* shipped = controller->GetModel();
    ASSERT_NE(shipped, nullptr);
    // With no rows the comparison loop would pass without comparing anything.
    ASSERT_FALSE(shipped->Rows().empty());

    // The shipped defaults alone, given to a model without a table after it initialised.
    game::ConstantsModel bare;
    // The order is the reverse of MakeModel: the defaults arrive after Initialize and must still
    // become readable.
    bare.Initialize();
    std::vector<std::pair<std::string, std::string>> defaults;
    // The controller keeps its defaults as rows, while the model takes name and value pairs.
    for (const game::ConstantConfig& row : controller->defaults) defaults.emplace_back(row.Name, row.Value);
    bare.SetDefaults(std::move(defaults));
    for (const game::ConstantConfig& row : shipped->Rows()) {
        std::string value;
        EXPECT_TRUE(bare.TryReadConfigValue(row.Name, value)) << row.Name;
        // Comparing as text covers every constant, whatever type it is later read as, and is
        // strict about spelling: "4.25" and "4.250" would differ.
        EXPECT_EQ(value, row.Value) << row.Name;
    }
    run.Engine().Quit();
    ExpectNoErrors(run.log);
}

} // namespace
} // namespace gametest
