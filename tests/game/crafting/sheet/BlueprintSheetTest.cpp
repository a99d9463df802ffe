// The blueprint sheet as the game ships it, handed out by the game's
// configuration loader, and the reading of its rows: the export's own keys,
// the duration under its Cyrillic-lettered key, and a clear error for a value
// of the wrong kind.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "game/ConfigDataLoader.h"
#include "game/core/GameRoot.h"
#include "game/crafting/sheet/BlueprintDataContainer.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace craftingtest {
namespace {

// Starts the whole game on an empty temporary folder, fetches the blueprint sheet through the
// configuration loader and compares two rows with the values they ship with. The second test skips
// the game and hands small JSON objects straight to the row reader. Together they cover the path
// from loader to sheet to row, and the reader's treatment of unknown keys and of values of the
// wrong kind.
TEST(BlueprintSheetTest, TheGamesLoaderHandsOutTheShippedSheet) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    game::ConfigDataLoader provider(game::GameDataProvider(game::GameRoot::Current()->Core().GetModelManager()));
    game::IBlueprintDataContainerLoader* loader = nullptr;
    ASSERT_TRUE(provider.TryGetDataLoader(loader));
    const game::BlueprintDataContainer* sheet = loader->GetData();
    ASSERT_NE(sheet, nullptr);
    // A second request must return the same address: the sheet is kept by the loader, so row
    // pointers taken from it stay usable across calls.
    EXPECT_EQ(sheet, loader->GetData()) << "read once";

    const game::BlueprintSheetRow* axe = sheet->Find("101");
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->Name, "Stone Axe");
    EXPECT_FLOAT_EQ(axe->CraftingDuration, 10.0f);
    EXPECT_EQ(axe->CraftingCategoryType, game::CraftingCategoryType::WorkbenchNails);
    EXPECT_EQ(axe->RequiredItems.at("wood"), 3);
    EXPECT_EQ(axe->RequiredItems.at("stone"), 2);
    ASSERT_EQ(axe->BlueprintLayouts.size(), 1u);
    EXPECT_TRUE(axe->BlueprintLayouts[0].IsEnabled);
    ASSERT_EQ(axe->BlueprintLayouts[0].ItemLayouts.size(), 2u);
    EXPECT_EQ(axe->BlueprintLayouts[0].ItemLayouts[1].Column, 1);
    EXPECT_EQ(axe->BlueprintLayouts[0].ItemLayouts[1].Item, 22u);

    const game::BlueprintSheetRow* floor = sheet->Find("501");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->Category, game::BlueprintCategoryType::Constraction);
    EXPECT_EQ(floor->NeedCounstructionType, game::ConstructionType::Ground);
    EXPECT_TRUE(floor->IsCanBeImproved);
    EXPECT_EQ(floor->MaxDurability, 200);
    EXPECT_FLOAT_EQ(floor->CraftingDuration, 0.0f);
    gametest::ExpectNoErrors(game.log);
}

TEST(BlueprintSheetTest, ARowReadsByTheExportsKeysAndNamesAWrongValue) {
    // An unknown key is skipped rather than refused, so the duration stays at its default 0 and
    // 12.5 is lost without an error.
    const auto latin = game::ReadBlueprintSheetRow(nlohmann::json::parse(R"({"id": "7", "craftingDuration": 12.5})"));
    EXPECT_FLOAT_EQ(latin.CraftingDuration, 0.0f) << "a Latin c is not the duration's key";
    // The braced pairs, with a string first in both, become a JSON object.
    const auto cyrillic = game::ReadBlueprintSheetRow({{"id", "7"}, {game::kBlueprintDurationKey, 12.5}});
    EXPECT_FLOAT_EQ(cyrillic.CraftingDuration, 12.5f);

    struct Bad {
        const char* row;
        const char* named;
    };
    // The quotes belong to the searched text: "Item" with its closing quote does not match
    // "ItemLayouts", so the message has to name the innermost key.
    const Bad bad[] = {
        {R"({"level": "three"})", "\"level\""},
        {R"({"requiredItems": {"wood": "many"}})", "\"wood\""},
        {R"({"layouts": [{"ItemLayouts": [{"Item": "axe"}]}]})", "\"Item\""},
        {R"([1, 2])", "not an object"},
    };
    for (const Bad& c : bad) {
        SCOPED_TRACE(c.row);
        // The JSON library's own exceptions do not derive from std::runtime_error, so one that
        // slipped through unconverted would fail the test.
        try {
            game::ReadBlueprintSheetRow(nlohmann::json::parse(c.row));
            ADD_FAILURE() << "read without an error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace craftingtest
