// Blueprint progress: the stored texts read back (malformed entries skipped),
// learning against the level, research unlocks, found blueprints and the badge
// count, and the catalogue counts the experience uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/manager/BlueprintCatalog.h"
#include "game/core/manager/GameManagerCraftController.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/events/ProgressEvents.h"
#include "game/core/manager/ProgressViews.h"
#include "platform/runtime/Errors.h"
#include "tests/game/GameWorld.h"

namespace gametest {

class BadgeRecorder : public platform::Object {
    HF_TYPE_BODY(BadgeRecorder)
public:
    std::vector<std::int32_t> counts;
    int changed = 0;
    void OnBadge(const game::NotificationBadgeEvent& e) { counts.push_back(e.Count); }
    void OnChanged() { ++changed; }
};
HF_TYPE(BadgeRecorder, "Tests.Game.BadgeRecorder", HF_BASES(platform::Object))

namespace {

using game::CraftingBlueprintConfig;

struct RefreshFlag : game::CraftingWindowRefresh {
    int refreshes = 0;
    void MarkForRefresh() override { ++refreshes; }
};

// Level 3 player; "Hero" is crafted in the hero screen, "Bench" is not.
constexpr const char* kCatalogue = R"({"Categories": [
  {"Name": "Hero", "IsCraftInHero": true, "Blueprints": [
    {"BlueprintId": 1, "Name": "Axe", "AccessLevel": 1, "AccessPoints": 0, "PlayerLearnedBlueprint": true},
    {"BlueprintId": 2, "Name": "Bow", "AccessLevel": 3, "AccessPoints": 4, "PlayerLearnedBlueprint": true},
    {"BlueprintId": 3, "Name": "Trap", "AccessLevel": 2, "AccessPoints": 6, "PlayerLearnedBlueprint": true},
    {"BlueprintId": 4, "Name": "Rifle", "AccessLevel": 8, "AccessPoints": 20, "PlayerLearnedBlueprint": true},
    {"BlueprintId": 5, "Name": "Bandage", "AccessLevel": 3, "AccessPoints": 2, "PlayerLearnedBlueprint": false}]},
  {"Name": "Bench", "IsCraftInHero": false, "Blueprints": [
    {"BlueprintId": 6, "Name": "Wall", "AccessLevel": 3, "AccessPoints": 5, "PlayerLearnedBlueprint": true}]}
]})";

class BlueprintProgressTest : public PrefsWorld {
protected:
    BlueprintProgressTest() {
        game::PrefsStore::SetFloat("LVL", 3.0f);
        bus.Subscribe<game::NotificationBadgeEvent>(&recorder, &BadgeRecorder::OnBadge);
        craft.OnBlueprintChanged.Add({&recorder, &BadgeRecorder::OnChanged});
        craft.SetExperience(&experience);
        game::BlueprintCatalog::SetCurrent(&catalog);
    }
    ~BlueprintProgressTest() override {
        game::BlueprintCatalog::SetCurrent(nullptr);
        game::CraftingWindowRefresh::SetCurrent(nullptr);
    }
    const CraftingBlueprintConfig& Row(std::size_t category, std::size_t index) {
        return catalog.Categories[category].Blueprints[index];
    }

    framework::EventManager bus;
    BadgeRecorder recorder;
    game::BlueprintCatalog catalog = game::BlueprintCatalog::FromJson(kCatalogue, "test");
    game::GameManagerExperienceController experience{nullptr, nullptr};
    game::GameManagerCraftController craft{nullptr, &bus};
};

TEST_F(BlueprintProgressTest, StoredTextsLoadAndMalformedEntriesAreSkipped) {
    game::PrefsStore::SetString("BlueprintPoints", "12=3;;=5;7");
    game::PrefsStore::SetString("CheckedBlueprints", "Axe;Bow;Axe");
    game::PrefsStore::SetString("FoundingBlueprints", "9;4");
    craft.Init();
    EXPECT_EQ(craft.LearnedBlueprints(), (std::map<std::string, std::int32_t>{{"12", 3}}));
    EXPECT_EQ(craft.CheckedBlueprints(), (std::set<std::string>{"Axe", "Bow"}));
    EXPECT_EQ(craft.FoundBlueprints(), (std::vector<std::int32_t>{9, 4}));
    EXPECT_TRUE(craft.IsFound(4));
    EXPECT_TRUE(craft.IsUnlocked(9));
    EXPECT_FALSE(craft.IsFound(12));
}

TEST_F(BlueprintProgressTest, LearningNeedsTheLevelAndIsStored) {
    craft.Init();
    EXPECT_TRUE(craft.TryLearn(Row(0, 3))) << "above the level: locked";
    EXPECT_FALSE(game::PrefsStore::HasKey("CheckedBlueprints"));
    EXPECT_TRUE(craft.TryLearn(Row(0, 1)));
    EXPECT_TRUE(craft.TryLearn(Row(0, 0)));
    EXPECT_EQ(game::PrefsStore::GetString("CheckedBlueprints"), "Axe;Bow");
    EXPECT_FALSE(craft.IsCheckedOrLocked(Row(0, 2)));
}

TEST_F(BlueprintProgressTest, ResearchPointsUnlockPricedBlueprints) {
    craft.Init();
    EXPECT_TRUE(craft.IsUnlocked(Row(0, 0))) << "no price, no entry needed";
    EXPECT_FALSE(craft.IsUnlocked(Row(0, 1)));
    craft.AddBlueprintPoints(2, 4);
    craft.AddBlueprintPoints(3, 6);
    EXPECT_TRUE(craft.IsUnlocked(Row(0, 1)));
    EXPECT_EQ(game::PrefsStore::GetString("BlueprintPoints"), "2=4;3=6");
    EXPECT_THROW(craft.AddBlueprintPoints(2, 1), platform::ArgumentError);
    EXPECT_EQ(craft.GetPointsEntryCount(), 2);
    craft.ClearBlueprintPoints();
    EXPECT_EQ(game::PrefsStore::GetString("BlueprintPoints", "unset"), "");
    EXPECT_EQ(recorder.changed, 3);
}

TEST_F(BlueprintProgressTest, CountsFollowLevelPriceCategoryAndEntries) {
    craft.Init();
    EXPECT_EQ(craft.CountBlueprintsOpeningAtLevel(), 2) << "Bow and Wall open at level 3";
    EXPECT_EQ(craft.CountUnlearnedBlueprints(), 2) << "Bow and Trap in the hero screen";
    craft.AddBlueprintPoints(3, 6);
    EXPECT_EQ(craft.CountUnlearnedBlueprints(), 1);
    game::BlueprintCatalog::SetCurrent(nullptr);
    EXPECT_EQ(craft.CountUnlearnedBlueprints(), 0);
    EXPECT_EQ(craft.CountBlueprintsOpeningAtLevel(), 0);
}

TEST_F(BlueprintProgressTest, FirstReadOfTheBadgeCountStoresTheBlueprintsOpeningNow) {
    craft.Init();
    EXPECT_FALSE(game::PrefsStore::HasKey("newBlueprints"));
    EXPECT_EQ(craft.NewBlueprintsAvailable(), 2);
    EXPECT_EQ(game::PrefsStore::GetInt("newBlueprints"), 2);
    craft.ResetNewCount();
    EXPECT_EQ(craft.NewBlueprintsAvailable(), 0);
}

TEST_F(BlueprintProgressTest, FindingABlueprintTwiceCountsOnce) {
    RefreshFlag window;
    game::CraftingWindowRefresh::SetCurrent(&window);
    craft.Init();
    craft.ResetNewCount();
    craft.AddFound(5);
    craft.AddFound(5);
    craft.AddFound(8);
    EXPECT_EQ(craft.NewBlueprintsAvailable(), 2);
    EXPECT_EQ(game::PrefsStore::GetString("FoundingBlueprints"), "5;8");
    EXPECT_EQ(recorder.counts, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(window.refreshes, 2);
}

TEST_F(BlueprintProgressTest, ALevelUpGrantsItsPointsAndAddsTheNewlyOpenBlueprints) {
    game::PrefsStore::SetFloat("LVL", 2.0f);
    game::PrefsStore::SetFloat("Experience", 212.0f);
    game::PrefsStore::SetInt("newBlueprints", 0);
    craft.PointsPerLevel = {0, 0, 2, 5};
    game::GameManagerCurrencyController currency{nullptr, nullptr};
    game::GameManagerExperienceController linked{nullptr, &bus, game::ExperienceLinks{&currency, nullptr, nullptr, &craft}};
    craft.SetExperience(&linked);
    linked.AddExperience(1);
    EXPECT_EQ(linked.Level(), 3);
    EXPECT_EQ(currency.Points(), 55);
    EXPECT_EQ(craft.NewBlueprintsAvailable(), 2);
    EXPECT_EQ(craft.PointsForLevel(9), 0);
}

// A malformed catalogue is named with the place of what is wrong, in the
// reader's words rather than the JSON library's.
TEST(BlueprintCatalogTest, MalformedCatalogueNamesItsOriginAndThePlace) {
    struct Case {
        const char* text;
        const char* place;
    };
    const std::vector<Case> cases = {
        {"[", "line 1"},
        {R"({"Categories": [{"Blueprints": []}]})", "Categories[0]"},
        {R"({"Other": 1})", "Categories"},
        {R"({"Categories": [{"Name": "Tools", "Blueprints": [{"BlueprintId": 1, "Name": "Axe"},)"
         R"({"BlueprintId": 1e400, "Name": "Saw"}]}]})",
         "line 1"},
        {R"({"Categories": [{"Name": "Tools", "Blueprints": [{"BlueprintId": 1, "Name": "Axe"},)"
         R"({"BlueprintId": "two", "Name": "Saw"}]}]})",
         "Categories[0].Blueprints[1]"},
    };
    for (const Case& c : cases) {
        try {
            game::BlueprintCatalog::FromJson(c.text, "blueprints.json");
            ADD_FAILURE() << c.text;
        } catch (const platform::FormatError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("blueprints.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.place), std::string::npos) << message;
            EXPECT_EQ(message.find("[json.exception"), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace gametest
