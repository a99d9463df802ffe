// The home's start items in real runs of the shipped game: placed once on a
// fresh home, never on a home laid out before the record existed or on the old
// home, completed (never doubled) after failures, and kept through a kill.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "framework/core/ArchitectureCore.h"
#include "game/ConfigDataLoader.h"
#include "game/building/BasicLocationSettings.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/HomeBaseItems.h"
#include "game/core/GameCore.h"
#include "game/core/GameRoot.h"
#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/core/state/HomeLocationManager.h"
#include "game/core/state/StateLog.h"
#include "game/core/state/StateManagersRegistry.h"
#include "game/core/state/StateProvider.h"
#include "game/core/state/TutorialManager.h"
#include "platform/assets/Resources.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

using game::HomeLocationManager;
using game::HomeLocationVersion;

// Looks the manager up anew on each call, so after a second boot it gives the running game's model
// and not one kept from the run before. It is null while there is no manager, which is why some
// tests assert it before use.
game::BuildingItemsModel* Model() {
    game::GameManager* manager = game::GameManager::Instance();
    return manager ? manager->BuildingDataModel() : nullptr;
}

// The fallback text "null" keeps the parse from throwing when the key is absent. The result is
// then a JSON null, on which at() throws, so a missing record still fails a test that reads a
// field.
nlohmann::json StoredHome() {
    return nlohmann::json::parse(game::PrefsStore::GetString(HomeLocationManager::kSaveKey, "null"));
}

// Only waits: something else must already be loading the home. The answer is fixed before the
// three extra frames, which run even after a timeout and give the scene time to work before the
// callers count items.
bool WaitForHome(BootedGame& game) {
    const bool entered = game.Engine().RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 150);
    game.Engine().StepFrames(3);
    return entered;
}

// How often each start item of the shipped settings stands in the model.
std::map<std::tuple<std::string, int, int, int>, int> StartItemCounts(const game::BuildingItemsModel& model) {
    // The key joins the blueprint name, both map coordinates and the position on the cell. Two
    // equal items on different cells are two keys with count 1, while a doubled item is one key
    // with count 2. Items without a blueprint name share the empty name.
    std::map<std::tuple<std::string, int, int, int>, int> counts;
    for (const auto& item : model.Items())
        ++counts[{item->BlueprintName.value_or(""), item->MapI, item->MapJ, static_cast<int>(item->Position)}];
    return counts;
}

int StartItemsLogged(const platform::MemoryLogSink& log) {
    int lines = 0;
    // The number is part of the text searched for, so a line reporting another count of items is
    // not counted here.
    for (const auto& entry : log.Entries())
        if (entry.message.find("A fresh home starts with 7 items") != std::string::npos) ++lines;
    return lines;
}

// The answer holds positions in the list, not blueprint ids, and is compared in order. In {19,
// 146, 19, 146} the 146 at position 1 stays, so both 19s (0 and 2) and the second 146 (3) are
// removed.
TEST(HomeLocationManager, TheDuplicateFamiliesKeepTheRightItems) {
    struct Case {
        std::vector<std::int32_t> ids;
        std::vector<std::size_t> removed;
    };
    const std::vector<Case> cases = {
        {{19, 5, 19, 19}, {2, 3}},           // only 19s: all but the first
        {{19, 146, 19, 146}, {0, 2, 3}},     // a 146: every 19 and the later 146s
        {{146, 7}, {}},                       // one item of the family: nothing
        {{19}, {}},
        {{29, 169, 29, 169}, {0, 2, 3}},     // a 169: every 29, later 169s
        {{29, 29, 1, 29}, {1, 3}},           // only 29s
        {{281, 29, 169, 281}, {1, 2, 3}},    // a 281 wins over both
        {{19, 19, 29, 281}, {1, 2}},         // both families at once
        {{501, 511, 530}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ids));
        EXPECT_EQ(HomeLocationManager::FindDuplicates(c.ids), c.removed);
    }
}

TEST(HomeLocationManager, AFreshHomeGetsItsStartItemsOnceAcrossRuns) {
    platform::testing::TemporaryFolder data;
    std::map<std::tuple<std::string, int, int, int>, int> first;
    {
        // The inner scope ends the first game before the second one boots on the same folder; only
        // the counts in first outlive it.
        BootedGame game(data.Path());
        ASSERT_TRUE(game.StartUp(true));
        ASSERT_TRUE(WaitForHome(game));
        ASSERT_NE(Model(), nullptr);
        EXPECT_EQ(Model()->CountItems(), 7);
        for (const auto& item : Model()->Items())
            EXPECT_NE(item->UniqueName->find(" (StartItem)"), std::string::npos) << *item->UniqueName;
        EXPECT_EQ(StartItemsLogged(game.log), 1);
        // Compared as raw text, so the order of the fields and the spacing count too, unlike the
        // checks that go through StoredHome.
        EXPECT_EQ(game::PrefsStore::GetString(HomeLocationManager::kSaveKey),
                  R"({"Version":1,"IsHomeLocationSetup":true,"HomeLocationVersion":1})");
        EXPECT_FALSE(game::PrefsStore::HasKey("MigrationManager_Data")) << "nothing to migrate, nothing written";
        first = StartItemCounts(*Model());
        // Quitting comes before the log check so that errors logged during the quit are caught as
        // well.
        game.Engine().Quit();
        ExpectNoErrors(game.log);
    }
    BootedGame next(data.Path());
    ASSERT_TRUE(next.StartUp(true));
    ASSERT_TRUE(WaitForHome(next));
    // Equal maps mean the same items on the same cells, which is stricter than a count of 7. With
    // no start line in the new log, the items must come from the saved layout and not from a
    // second placement.
    EXPECT_EQ(StartItemCounts(*Model()), first);
    EXPECT_EQ(StartItemsLogged(next.log), 0);
    ExpectNoErrors(next.log);
}

// A data folder written before the home-location record existed: the layout
// is stored (the older path placed its start items, then the player built),
// the record is not.
TEST(HomeLocationManager, AnOlderSaveKeepsItsBaseAsItIs) {
    platform::testing::TemporaryFolder data;
    std::size_t built = 0;
    {
        BootedGame game(data.Path());
        ASSERT_TRUE(game.StartUp(true));
        ASSERT_TRUE(WaitForHome(game));
        // Takes away what the fresh home has just been given, so that the single item placed below
        // is the whole base.
        Model()->ClearItems();
        const auto* settings = platform::Resources::Load<game::BasicLocationSettings>("BasicLocationSettings");
        ASSERT_NE(settings, nullptr);
        // Only a part of the start items, moved by the player.
        game::HomeBaseItems base(*Model());
        ASSERT_EQ(base.PlaceStartItem(*settings, 6), game::StartItemPlacement::Added);
        // Shifts the item off its start cell. A second run that filled up the start items would
        // now find that place empty and add to the base, which the size check would show.
        Model()->Items().back()->MapI += 3;
        built = Model()->Items().size();
        // Deleted as the last step before the quit, so that the next run meets a stored layout
        // with no record beside it.
        game::PrefsStore::DeleteKey(HomeLocationManager::kSaveKey);
        game.Engine().Quit();
    }
    BootedGame next(data.Path());
    ASSERT_TRUE(next.StartUp(true));
    ASSERT_TRUE(WaitForHome(next));
    EXPECT_EQ(Model()->Items().size(), built);
    // The missing record is written anew as already set up, so the partial base is not taken for
    // one that still needs its start items.
    EXPECT_EQ(StoredHome(), nlohmann::json::parse(R"({"Version":1,"IsHomeLocationSetup":true,"HomeLocationVersion":1})"));
    ExpectNoErrors(next.log);
}

TEST(HomeLocationManager, APlayerPastTheHomeTutorialKeepsTheOldHome) {
    platform::testing::TemporaryFolder data;
    {
        BootedGame game(data.Path());
        ASSERT_TRUE(game.StartUp(true));
        // The flag alone has to lead to the old home: the record and the stored layout are both
        // deleted, so neither can decide the version in the next run.
        game::PrefsX::SetBool(game::TutorialManager::kHomeTutorialFlag, true);
        game::PrefsStore::DeleteKey(HomeLocationManager::kSaveKey);
        game::PrefsStore::DeleteKey("buildingCollection");
        game.Engine().Quit();
    }
    BootedGame next(data.Path());
    ASSERT_TRUE(next.StartUp(true));
    // Past the home tutorial the game opens on the world map; the player travels home.
    ASSERT_TRUE(next.Engine().RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "Locations"; }, 300));
    platform::SceneManager::LoadScene("HomeLocation");
    ASSERT_TRUE(WaitForHome(next));
    EXPECT_EQ(Model()->CountItems(), 0);
    EXPECT_EQ(StoredHome().at("HomeLocationVersion"), 0);
    EXPECT_FALSE(StoredHome().at("IsHomeLocationSetup").get<bool>());
    ExpectNoErrors(next.log);
}

// Fails a placement at random before it reaches the model.
class FlakyBase final : public game::IHomeBase {
public:
    // The inner base is held by reference and must outlive this object. The seed makes a round's
    // sequence of failures repeatable.
    FlakyBase(game::IHomeBase& inner, unsigned seed) : inner_(inner), random_(seed) {}
    std::vector<std::int32_t> BlueprintIds() const override { return inner_.BlueprintIds(); }
    void RemoveItemsAt(const std::vector<std::size_t>& positions) override { inner_.RemoveItemsAt(positions); }
    std::size_t StartItemCount(const game::BasicLocationSettings& s) const override { return inner_.StartItemCount(s); }
    std::int32_t StartItemBlueprint(const game::BasicLocationSettings& s, std::size_t i) const override {
        return inner_.StartItemBlueprint(s, i);
    }
    game::StartItemPlacement PlaceStartItem(const game::BasicLocationSettings& s, std::size_t index) override {
        // The throw comes before the call is passed on, so a failed placement leaves the inner
        // base untouched. The other methods pass straight through.
        if (std::bernoulli_distribution(0.3)(random_)) throw std::runtime_error("placement failed");
        return inner_.PlaceStartItem(s, index);
    }
    void SaveLayout() override { inner_.SaveLayout(); }

private:
    game::IHomeBase& inner_;
    std::mt19937 random_;
};

TEST(HomeLocationManager, RandomFailuresLeaveEachStartItemExactlyOnce) {
    platform::testing::TemporaryFolder data;
    BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    ASSERT_NE(Model(), nullptr);
    game::ConfigDataLoader loader(game::GameDataProvider(game::GameRoot::Current()->Core().GetModelManager()));
    game::StateProvider provider;
    game::StateLog stateLog;
    int failures = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Each seed starts from an empty model and a record that has its version but is not set
        // up, so nothing carries over from the round before. The record is stored before the
        // registry is initialized, so that the manager starts from it.
        Model()->ClearItems();
        game::PrefsStore::SetString(HomeLocationManager::kSaveKey,
                                    R"({"Version":1,"IsHomeLocationSetup":false,"HomeLocationVersion":1})");
        game::StateManagersSettings settings;
        settings.ManagerTypes = {&platform::TypeOf<game::TutorialManager>(), &platform::TypeOf<HomeLocationManager>()};
        settings.DataProvider = &loader;
        settings.StateProvider = &provider;
        settings.Log = &stateLog;
        game::StateManagersRegistry registry(settings, nullptr, nullptr, nullptr);
        registry.Initialize();
        HomeLocationManager& home = registry.GetManager<HomeLocationManager>();
        game::HomeBaseItems real(*Model());
        FlakyBase flaky(real, seed);
        int added = 0;
        // If an attempt asks for all seven items, it gets through with a chance of 0.7^7, about
        // 8%. A hundred attempts therefore leave very little room for a seed that never finishes.
        for (int attempt = 0; attempt < 100 && !home.State().IsHomeLocationSetup; ++attempt) {
            try {
                // When the call throws, nothing is added to the sum, though items placed before
                // the throw stay in the model. If the first attempt places three items and then
                // fails, added is still 0 and later attempts have at most four left to report.
                // Hence the check below is "at most 7", not "exactly 7".
                added += home.ApplyHomeLocation(flaky);
            } catch (const std::runtime_error&) {
                ++failures;
                // Reads the stored record rather than the manager's state, because the stored flag
                // is what a later run would believe.
                EXPECT_FALSE(StoredHome().at("IsHomeLocationSetup").get<bool>()) << "never before the items";
            }
        }
        ASSERT_TRUE(home.State().IsHomeLocationSetup);
        EXPECT_LE(added, 7) << "the last application adds only what the failed ones left";
        EXPECT_EQ(Model()->CountItems(), 7);
        for (const auto& [place, count] : StartItemCounts(*Model())) EXPECT_EQ(count, 1) << std::get<0>(place);
        EXPECT_TRUE(StoredHome().at("IsHomeLocationSetup").get<bool>());
        // Uses the real base, so no random failure can hide a wrong answer.
        EXPECT_EQ(home.ApplyHomeLocation(real), 0) << "set up: nothing more";
    }
    EXPECT_GT(failures, 5) << "the seeds do fail placements";
    ExpectNoErrors(game.log);
}

// Serves one settings object as the start settings of the home.
class SettingsProvider final : public platform::Object,
                               public framework::IDataLoaderProvider,
                               public game::IBasicLocationSettingsLoader {
public:
    // Keeps a reference and hands out its address, so the settings must outlive the provider and
    // whatever uses it.
    explicit SettingsProvider(const game::BasicLocationSettings& settings) : settings_(settings) {}
    const game::BasicLocationSettings* GetData() override { return &settings_; }

private:
    const game::BasicLocationSettings& settings_;
};

TEST(HomeLocationManager, AStartItemNamingNoBlueprintIsLoggedAndSkipped) {
    platform::testing::TemporaryFolder data;
    BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    const auto* shipped = platform::Resources::Load<game::BasicLocationSettings>("BasicLocationSettings");
    ASSERT_NE(shipped, nullptr);
    game::BasicLocationSettings settings;
    game::HomeStartItemData unknown;
    unknown.BlueprintId = 987654;
    // The unknown entry sits between two good ones, at index 1: the item after it must still be
    // placed, giving two added out of three.
    settings.Items = {shipped->Items[0], unknown, shipped->Items[6]};
    SettingsProvider loader(settings);
    game::StateProvider provider;
    game::StateLog stateLog;
    // Startup may have left items, a record and a layout. All three go, so that the new registry
    // sees a fresh home and not an older save.
    Model()->ClearItems();
    game::PrefsStore::DeleteKey(HomeLocationManager::kSaveKey);
    game::PrefsStore::DeleteKey("buildingCollection");
    game::StateManagersSettings managers;
    managers.ManagerTypes = {&platform::TypeOf<game::TutorialManager>(), &platform::TypeOf<HomeLocationManager>()};
    managers.DataProvider = &loader;
    managers.StateProvider = &provider;
    managers.Log = &stateLog;
    game::StateManagersRegistry registry(managers, nullptr, nullptr, nullptr);
    registry.Initialize();
    HomeLocationManager& home = registry.GetManager<HomeLocationManager>();
    // Checked first because a home on the old version gets no start items, and the counts below
    // would then fail for another reason.
    ASSERT_EQ(home.State().HomeLocationVersion, HomeLocationVersion::Version2);
    // Drops what the boot logged, so the single error expected below can only come from applying
    // the home.
    game.log.Clear();
    game::HomeBaseItems base(*Model());
    EXPECT_EQ(home.ApplyHomeLocation(base), 2);
    EXPECT_EQ(Model()->CountItems(), 2);
    ASSERT_EQ(game.log.Errors().size(), 1u);
    EXPECT_NE(game.log.Errors()[0].message.find("Start item 1 names no blueprint (987654): skipped"), std::string::npos);
    // The skipped entry does not keep the home open, so it is not tried again on later runs.
    EXPECT_TRUE(home.State().IsHomeLocationSetup);
}

// In the child: a fresh home gets its start items; the parent kills it right after.
[[noreturn]] void PlaceStartItemsAndWait(const std::filesystem::path& dataDir, int reportFd) {
    char report = 'E';
    {
        BootedGame game(dataDir);
        // The order matters: the model is tested for null before it is counted, and the record is
        // read only once the home has been entered. If any step fails, the report stays 'E'.
        if (game.StartUp(true) && WaitForHome(game) && Model() && Model()->CountItems() == 7 &&
            StoredHome().at("IsHomeLocationSetup").get<bool>())
            report = 'R';
        // Reported while the game object is still alive, so neither a quit nor its destructor has
        // run. Whatever the next run finds was saved before the report.
        ReportAndAwaitKill(reportFd, report);
    }
}

TEST(HomeLocationManager, AKillRightAfterTheStartItemsKeepsThemOnceWithTheFlag) {
    platform::testing::TemporaryFolder data;
    // The parent boots its own game only after the child is gone, so the two do not use the folder
    // at the same time.
    const KilledChild child = RunChildAndKill([&](int reportFd) { PlaceStartItemsAndWait(data.Path(), reportFd); });
    ASSERT_EQ(child.report, 'R') << "the child did not place the start items";
    ASSERT_TRUE(child.killed);
    BootedGame next(data.Path());
    ASSERT_TRUE(next.StartUp(true));
    EXPECT_TRUE(StoredHome().at("IsHomeLocationSetup").get<bool>());
    ASSERT_TRUE(WaitForHome(next));
    EXPECT_EQ(Model()->CountItems(), 7);
    // The total alone is not enough: six places with one of them doubled would also make seven.
    for (const auto& [place, count] : StartItemCounts(*Model())) EXPECT_EQ(count, 1) << std::get<0>(place);
    ExpectNoErrors(next.log);
}

} // namespace
} // namespace gametest
