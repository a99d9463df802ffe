// The home tutorial played in the shipped game, headless, from a fresh data
// folder: the van by the spawn point is looted and its box closed, the logs
// finish the wood quest and the stones the stones quest; the log shows the
// funnel steps of the van's box, the van quest and the stones quest in that
// order, each once; the take-all arrow shows while the van's box is open and
// is gone once the van quest is done. A second start finds the van, the logs
// and the stones gone (their quests are done) and reports none of those steps
// again. A van emptied while its quest is open stays empty after a restart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/items/InventoryItemBase.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

constexpr int kTakeAllVan = 49;
constexpr int kTakeAllVanFinish = 50;
constexpr int kQuestFinished1 = 54;

std::vector<int> HomeSteps(const platform::MemoryLogSink& log) {
    const std::string prefix = "[HomeTutorial] Step ";
    std::vector<int> steps;
    for (const auto& entry : log.Entries())
        if (entry.message.rfind(prefix, 0) == 0) steps.push_back(std::stoi(entry.message.substr(prefix.size())));
    return steps;
}

std::vector<int> Only(const std::vector<int>& steps, const std::vector<int>& wanted) {
    std::vector<int> kept;
    for (int step : steps)
        if (std::find(wanted.begin(), wanted.end(), step) != wanted.end()) kept.push_back(step);
    return kept;
}

// The van's items by id, or none when the van is not there.
std::optional<std::map<std::uint32_t, std::uint32_t>> VanItems() {
    for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true)) {
        if (box->uniqueName != "HomeVan") continue;
        std::map<std::uint32_t, std::uint32_t> items;
        for (const auto& cell : box->Items())
            if (cell) items[cell->ID()] += cell->CurrentStackSize();
        return items;
    }
    return std::nullopt;
}

TEST(HomeTutorialPlay, TheVanTheWoodAndTheStonesLogTheirStepsInOrderOnceAndTheirPropsGoAfterwards) {
    platform::testing::TemporaryFolder data;
    const std::vector<int> watched = {kTakeAllVan, kTakeAllVanFinish, kQuestFinished1};
    {
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        hollowfield::AppOptions options = apptest::StartOptions();
        options.play = std::string(HF_TEST_DATA_DIR) + "/tutorial/HomeVanAndStones.play";
        bool arrowWithTheBox = false, arrowAtTheEnd = true;
        ASSERT_EQ(hollowfield::RunGame(options, data.Path(),
                                       [&] {
                                           if (platform::SceneManager::GetActiveScene().name != "HomeLocation") return;
                                           platform::GameObject* arrow = platform::GameObject::Find("TakeAllArrow");
                                           platform::GameObject* takeAll = platform::GameObject::Find("Takeall");
                                           const bool shown = arrow && arrow->ActiveInHierarchy();
                                           if (takeAll && takeAll->ActiveInHierarchy()) arrowWithTheBox |= shown;
                                           arrowAtTheEnd = shown;
                                       }),
                  0);
        EXPECT_TRUE(arrowWithTheBox) << "the arrow points at taking all";
        EXPECT_FALSE(arrowAtTheEnd) << "hidden with the van quest done";
        EXPECT_EQ(Only(HomeSteps(log), watched), watched);
        EXPECT_TRUE(log.Contains("[QuestManager] Quest 2 completed"));
        EXPECT_TRUE(log.Contains("[QuestManager] Quest 3 completed"));
        for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    }

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int homeFrames = 0;
    bool propsLeft = false;
    ASSERT_EQ(hollowfield::RunGame(apptest::StartOptions(90), data.Path(),
                                   [&] {
                                       if (platform::SceneManager::GetActiveScene().name != "HomeLocation") return;
                                       // A prop flagged on wake is still findable in that first frame.
                                       if (++homeFrames < 3) return;
                                       for (const char* name : {"Van", "TutorialWood", "TutorialStones"})
                                           propsLeft |= platform::GameObject::Find(name) != nullptr;
                                   }),
              0);
    EXPECT_GE(homeFrames, 3);
    EXPECT_FALSE(propsLeft) << "the tutorial's props stand only while their quests are open";
    for (const char* line : {"[HomeTutorial] Van is gone: quest 2 is done",
                             "[HomeTutorial] TutorialStones is gone: quest 3 is done"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_TRUE(Only(HomeSteps(log), watched).empty()) << "no step is reported a second time";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

TEST(HomeTutorialPlay, AVanEmptiedWhileItsQuestIsOpenStaysEmptyAfterARestart) {
    platform::testing::TemporaryFolder data;
    auto atHome = [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; };
    std::optional<std::map<std::uint32_t, std::uint32_t>> first;
    hollowfield::AppOptions options = apptest::StartOptions();
    options.play = std::string(HF_TEST_DATA_DIR) + "/tutorial/HomeVanLooted.play";
    ASSERT_EQ(hollowfield::RunGame(options, data.Path(),
                                   [&] {
                                       if (!atHome() || first) return;
                                       if (auto items = VanItems(); items && !items->empty()) first = items;
                                   }),
              0);
    const std::map<std::uint32_t, std::uint32_t> kit = {{16, 2}, {5, 2}};  // bandages and canned beans
    EXPECT_EQ(first, kit);

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    std::optional<std::map<std::uint32_t, std::uint32_t>> last;
    ASSERT_EQ(hollowfield::RunGame(apptest::StartOptions(90), data.Path(),
                                   [&] {
                                       if (atHome()) last = VanItems();
                                   }),
              0);
    ASSERT_TRUE(last.has_value()) << "the van stands while the wood quest is open";
    EXPECT_TRUE(last->empty()) << "no second helping from the van";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

}  // namespace
