// Blueprint progress: the stored texts read back (malformed entries skipped),
// learning against the level, research unlocks, found blueprints and the badge
// count, and the catalogue counts the experience uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/NamedEventRegistry.h"
#include "game/core/manager/GameManagerCraftController.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/events/ProgressEvents.h"
#include "game/core/manager/ProgressViews.h"
#include "game/crafting/BlueprintCatalog.h"
#include "platform/engine/ObjectApi.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/ItemController.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/ItemModel.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Errors.h"
#include "tests/game/GameWorld.h"

namespace gametest {

// Runs the craft controller against a six-recipe catalogue and checks what it stores, publishes
// and counts. The fixture feeds item and blueprint tables through their models into the catalogue
// component, while the player's level reaches the craft controller through the experience
// controller. Progress lives in PrefsStore, so a test writes stored values before craft.Init() and
// reads the same keys back afterwards. Badge events arrive over the bus and blueprint changes
// through a direct callback, and both end in one recorder.
class BadgeRecorder : public platform::Object {
    HF_TYPE_BODY(BadgeRecorder)
public:
    std::vector<std::int32_t> counts;
    int changed = 0;
    void OnBadge(const game::NotificationSetEvent& e) { counts.push_back(e.Value); }
    void OnChanged() { ++changed; }
};
HF_TYPE(BadgeRecorder, "Tests.Game.BadgeRecorder", HF_BASES(platform::Object))

namespace {

// Counts refresh requests in place of the crafting window. It is registered by raw pointer, so the
// registration must be cleared before the object goes.
struct RefreshFlag : game::CraftingWindowRefresh {
    int refreshes = 0;
    void MarkForRefresh() override { ++refreshes; }
};

struct Recipe {
    std::int32_t id;
    const char* name;  // of the result item, by which progress knows the blueprint
    std::int32_t accessLevel, accessPoints;
    bool learned;
};
// Level 3 player; "Hero" is crafted in the hero screen, "Bench" is not.
const std::vector<std::vector<Recipe>> kCatalogue = {
    {{1, "Axe", 1, 0, true}, {2, "Bow", 3, 4, true}, {3, "Trap", 2, 6, true}, {4, "Rifle", 8, 20, true},
     {5, "Bandage", 3, 2, false}},
    {{6, "Wall", 3, 5, true}},
};

class BlueprintProgressTest : public PrefsWorld {
protected:
    BlueprintProgressTest() {
        // A level change signals the unlearned blueprints by name, as in every shipped scene.
        platform::GameObject::Create("Events").AddComponent<game::NamedEventRegistry>();
        // At level 3 only Rifle, which needs level 8, is out of reach.
        game::PrefsStore::SetFloat("LVL", 3.0f);
        bus.Subscribe<game::NotificationSetEvent>(&recorder, &BadgeRecorder::OnBadge);
        craft.OnBlueprintChanged.Add({&recorder, &BadgeRecorder::OnChanged});
        // The craft controller is constructed without a source for the player's level; this link
        // supplies it.
        craft.SetExperience(&experience);
        // Each blueprint yields one item of its own, named as the blueprint.
        std::vector<game::ItemConfig> items;
        std::vector<game::CraftingBlueprintConfig> rows;
        std::vector<game::CraftingBlueprintResultItemsConfig> results;
        std::vector<game::CraftingCategoryConfig> categories;
        for (std::size_t c = 0; c < kCatalogue.size(); ++c) {
            game::CraftingCategoryConfig category;
            category.CategoryId = c == 0 ? "Hero" : "Bench";
            category.IsCraftInHero = c == 0;
            for (const Recipe& recipe : kCatalogue[c]) {
                game::ItemConfig item;
                // Item ids are the blueprint id plus 100, so blueprint 3 yields item 103. The
                // result row further down repeats the sum and must stay in step with it.
                item.ItemId = static_cast<std::uint32_t>(100 + recipe.id);
                item.ItemName = recipe.name;
                items.push_back(item);
                game::CraftingBlueprintConfig row;
                row.BlueprintId = recipe.id;
                row.AccessLevel = recipe.accessLevel;
                row.AccessPoints = recipe.accessPoints;
                row.PlayerLearnedBlueprint = recipe.learned;
                row.CraftingTimeDuration = 30.0f;
                rows.push_back(row);
                results.push_back({recipe.id, 1, 100 + recipe.id});
                // The separator goes only before later ids, giving "1;2;3;4;5" for the first
                // category and "6" for the second.
                category.ListBlueprints += (category.ListBlueprints.empty() ? "" : ";") + std::to_string(recipe.id);
            }
            categories.push_back(category);
        }
        itemModel.InjectBalance(std::move(items));
        itemController.Initialize();
        // The argument type picks the table being filled. All three go in before Initialize, and
        // the items were set up earlier because the result rows refer to them by id.
        blueprints.InjectBalance(std::move(categories));
        blueprints.InjectBalance(std::move(rows));
        blueprints.InjectBalance(std::move(results));
        blueprints.Initialize();
        catalog.SetModel(&blueprints);
        catalog.Initialize();
    }
    // The current window is shared between tests, and one of them points it at a local variable;
    // without this reset the pointer would outlive that test.
    ~BlueprintProgressTest() override { game::CraftingWindowRefresh::SetCurrent(nullptr); }
    // Both arguments are positions in kCatalogue, not ids: Row(0, 1) is Bow with id 2. Reordering
    // the recipes changes what the tests mean.
    const game::BlueprintEntity& Row(std::size_t category, std::size_t index) {
        return *catalog.GetCategories()[category]->Blueprints().Entities[index];
    }

    // Declaration order matters: the bus comes before the craft controller that keeps its address,
    // and the database, assets and item model each come before the member built on them.
    framework::EventManager bus;
    BadgeRecorder recorder;
    game::ItemDatabase database;
    game::ItemAssets assets{database};
    game::ItemModel itemModel{assets};
    game::ItemController itemController{itemModel};
    game::BlueprintModel blueprints;
    platform::GameObject& catalogObject = platform::GameObject::Create("Catalogue");
    game::BlueprintCatalog& catalog = catalogObject.AddComponent<game::BlueprintCatalog>();
    game::GameManagerExperienceController experience{nullptr, nullptr};
    game::GameManagerCraftController craft{nullptr, &bus};
};

TEST_F(BlueprintProgressTest, StoredTextsLoadAndMalformedEntriesAreSkipped) {
    game::PrefsStore::SetString("BlueprintPoints", "12=3;;=5;7");
    game::PrefsStore::SetString("CheckedBlueprints", "Axe;Bow;Axe");
    game::PrefsStore::SetString("FoundingBlueprints", "9;4");
    craft.Init();
    // The text splits into "12=3", an empty entry, "=5" without a key and "7" without a value;
    // only the first is kept.
    EXPECT_EQ(craft.LearnedBlueprints(), (std::map<std::string, std::int32_t>{{"12", 3}}));
    // The repeated Axe collapses because the names are held in a set, while the found ids below
    // keep their stored order.
    EXPECT_EQ(craft.CheckedBlueprints(), (std::set<std::string>{"Axe", "Bow"}));
    EXPECT_EQ(craft.FoundBlueprints(), (std::vector<std::int32_t>{9, 4}));
    EXPECT_TRUE(craft.IsFound(4));
    // A found blueprint is unlocked by that alone: no recipe here has id 9. Having points does not
    // work the other way round, so 12 is not found.
    EXPECT_TRUE(craft.IsUnlocked(9));
    EXPECT_FALSE(craft.IsFound(12));
}

TEST_F(BlueprintProgressTest, LearningNeedsTheLevelAndIsStored) {
    craft.Init();
    // True does not mean that something was learned: the locked Rifle gives true as well, yet
    // nothing is stored.
    EXPECT_TRUE(craft.TryLearn(Row(0, 3))) << "above the level: locked";
    EXPECT_FALSE(game::PrefsStore::HasKey("CheckedBlueprints"));
    EXPECT_TRUE(craft.TryLearn(Row(0, 1)));
    EXPECT_TRUE(craft.TryLearn(Row(0, 0)));
    // Bow was learned first, but the names are written in sorted order.
    EXPECT_EQ(game::PrefsStore::GetString("CheckedBlueprints"), "Axe;Bow");
    EXPECT_FALSE(craft.IsCheckedOrLocked(Row(0, 2)));
}

TEST_F(BlueprintProgressTest, ResearchPointsUnlockPricedBlueprints) {
    craft.Init();
    EXPECT_TRUE(craft.IsUnlocked(Row(0, 0))) << "no price, no entry needed";
    EXPECT_FALSE(craft.IsUnlocked(Row(0, 1)));
    // The points equal the prices of Bow (4) and Trap (6). Entries are stored by blueprint id, not
    // by name.
    craft.AddBlueprintPoints(2, 4);
    craft.AddBlueprintPoints(3, 6);
    EXPECT_TRUE(craft.IsUnlocked(Row(0, 1)));
    EXPECT_EQ(game::PrefsStore::GetString("BlueprintPoints"), "2=4;3=6");
    // A second entry for the same blueprint is refused, not added up, so the entry count stays at
    // 2.
    EXPECT_THROW(craft.AddBlueprintPoints(2, 1), platform::ArgumentError);
    EXPECT_EQ(craft.GetPointsEntryCount(), 2);
    craft.ClearBlueprintPoints();
    // The "unset" fallback tells a stored empty text from a missing key.
    EXPECT_EQ(game::PrefsStore::GetString("BlueprintPoints", "unset"), "");
    EXPECT_EQ(recorder.changed, 3);
}

TEST_F(BlueprintProgressTest, CountsFollowLevelPriceCategoryAndEntries) {
    craft.Init();
    // Bandage also opens at level 3, but its learned flag is false and it is not counted.
    EXPECT_EQ(craft.CountBlueprintsOpeningAtLevel(), 2) << "Bow and Wall open at level 3";
    // Wall is left out for its category, Axe because it has no price and Rifle for its level.
    // Points for Trap then leave only Bow.
    EXPECT_EQ(craft.CountUnlearnedBlueprints(), 2) << "Bow and Trap in the hero screen";
    craft.AddBlueprintPoints(3, 6);
    EXPECT_EQ(craft.CountUnlearnedBlueprints(), 1);
    platform::Destroy(catalogObject);
    Step();
    EXPECT_EQ(game::BlueprintCatalog::Instance(), nullptr);
    // Without a catalogue both counts give 0 instead of failing.
    EXPECT_EQ(craft.CountUnlearnedBlueprints(), 0);
    EXPECT_EQ(craft.CountBlueprintsOpeningAtLevel(), 0);
}

TEST_F(BlueprintProgressTest, FirstReadOfTheBadgeCountStoresTheBlueprintsOpeningNow) {
    craft.Init();
    EXPECT_FALSE(game::PrefsStore::HasKey("newBlueprints"));
    EXPECT_EQ(craft.NewBlueprintsAvailable(), 2);
    EXPECT_EQ(game::PrefsStore::GetInt("newBlueprints"), 2);
    // The reset leaves a stored 0, which counts as a value, so the next read does not count Bow
    // and Wall again.
    craft.ResetNewCount();
    EXPECT_EQ(craft.NewBlueprintsAvailable(), 0);
}

TEST_F(BlueprintProgressTest, FindingABlueprintTwiceCountsOnce) {
    RefreshFlag window;
    game::CraftingWindowRefresh::SetCurrent(&window);
    craft.Init();
    // Starting from 0 keeps the blueprints opening at this level out of the badge, so the 2 below
    // comes from ids 5 and 8 alone.
    craft.ResetNewCount();
    craft.AddFound(5);
    craft.AddFound(5);
    craft.AddFound(8);
    EXPECT_EQ(craft.NewBlueprintsAvailable(), 2);
    EXPECT_EQ(game::PrefsStore::GetString("FoundingBlueprints"), "5;8");
    // Each event carries the running total. The repeated 5 sends no event and requests no refresh.
    EXPECT_EQ(recorder.counts, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(window.refreshes, 2);
}

TEST_F(BlueprintProgressTest, ALevelUpGrantsItsPointsAndAddsTheNewlyOpenBlueprints) {
    game::PrefsStore::SetFloat("LVL", 2.0f);
    // 212 is exactly the threshold of level 2, and a level-up needs more than that, so a single
    // point crosses it.
    game::PrefsStore::SetFloat("Experience", 212.0f);
    game::PrefsStore::SetInt("newBlueprints", 0);
    craft.PointsPerLevel = {0, 0, 2, 5};
    game::GameManagerCurrencyController currency{nullptr, nullptr};
    game::GameManagerExperienceController linked{nullptr, &bus, game::ExperienceLinks{&currency, nullptr, nullptr, &craft}};
    // The two controllers refer to each other: the level-up calls into craft, and craft must read
    // the level from this controller instead of the fixture's.
    craft.SetExperience(&linked);
    linked.AddExperience(1);
    EXPECT_EQ(linked.Level(), 3);
    // With no points stored the player has 50, and the entry for level 3 adds 5.
    EXPECT_EQ(currency.Points(), 55);
    EXPECT_EQ(craft.NewBlueprintsAvailable(), 2);
    EXPECT_EQ(craft.PointsForLevel(9), 0);
}

} // namespace
} // namespace gametest
