// A forest bot keeps its looks and gear across a kill of the game: a bot made
// from the forest's template dresses, a save point, SIGKILL; the game starts
// the forest again on the same data folder and the bot comes back with the
// same model, the same picks from its lists and the same gear in its corpse.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/actors/bots/HumanBot.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/items/InventoryItemBase.h"
#include "game/player/IPlayerCorpseBox.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using game::HumanBot;

// Compares one bot before and after a kill by way of a line of text. A child process copies the
// forest's inactive template, lets the copy dress, writes its Looks to a file in the data folder,
// requests a save and reports 'R' to be killed. The test then starts the game on the same folder,
// collects the Looks of the live bots and expects exactly one, equal to the file's line. Both runs
// use InForest to wait for the scene.
hollowfield::AppOptions Options(int frames) {
    hollowfield::AppOptions options = apptest::Level02Options();
    options.frames = frames;
    return options;
}

// Frames outside the forest are not counted, so loading time does not matter; the first true
// answer comes with frame at 20.
bool InForest(int& frame) { return platform::SceneManager::GetActiveScene().name == "Level02" && ++frame >= 20; }

// The bots walking the forest (the template waits inactive).
std::vector<HumanBot*> LiveBots() {
    std::vector<HumanBot*> bots;
    for (HumanBot* bot : platform::FindObjectsOfType<HumanBot>(false))
        if (bot->GetGameObject().ActiveInHierarchy() && !bot->GetGameObject().IsDestroyFlagged()) bots.push_back(bot);
    return bots;
}

// Model, list picks, item ids and the corpse's items, in one line.
std::string Looks(const HumanBot& bot) {
    std::ostringstream out;
    out << bot.appearanceIndex << ' ' << bot.headIndex << ' ' << bot.bodyIndex << ' ' << bot.legsIndex << ' '
        << bot.bootsIndex << ' ' << bot.weaponIndex << " | " << bot.headItemId << ' ' << bot.bodyItemId << ' '
        << bot.legsItemId << ' ' << bot.bootsItemId << ' ' << bot.weaponItemId << " | corpse";
    std::vector<std::uint32_t> ids;
    if (const game::IPlayerCorpseBox* corpse = bot.CorpseContainer())
        for (const auto& cell : corpse->Items())
            if (const game::InventoryItemBase* item = cell.Get()) ids.push_back(item->ID());
    // Sorted so that the same items in other cells of the corpse give the same text; repeated ids
    // stay, so a lost duplicate still shows.
    std::sort(ids.begin(), ids.end());
    for (std::uint32_t id : ids) out << ' ' << id;
    return out.str();
}

// Ends by the kill or with a code for the failed step: 4 when a live bot is already there, 5
// without a template or player, 6 when the copy is not dressed, 3 when the run ends first.
[[noreturn]] void DressUntilKilled(const std::filesystem::path& data, int reportFd) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    HumanBot* made = nullptr;
    hollowfield::RunGame(Options(2000), data, [&] {
        if (!InForest(frame)) return;
        if (!made) {
            // The forest must start without live bots, or the single bot expected after the
            // restart might not be the one made here.
            if (!LiveBots().empty()) _exit(4);
            HumanBot* shipped = nullptr;
            for (HumanBot* bot : platform::FindObjectsOfType<HumanBot>(true))
                if (!bot->GetGameObject().ActiveInHierarchy()) shipped = bot;
            auto* player = game::PlayerMainCharacterController::Instance();
            if (!shipped || !player) _exit(5);
            // The offset puts the copy about 8.5 units from the player, 6 along each ground axis.
            const platform::Vector3 at = player->GetTransform().Position() + platform::Vector3(6, 0, 6);
            made = &platform::Instantiate(*shipped, at, platform::Quaternion::Identity());
            made->GetGameObject().SetName("HumanBot");
            made->GetGameObject().SetActive(true);
            return;
        }
        // The copy is made at frame 20, so it gets ten frames before its looks are read.
        if (frame < 30) return;  // dressed at its start
        if (made->headItemId == 0 || made->weaponIndex < 0) _exit(6);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file. A stream still open at the kill could lose its buffered text.
        std::ofstream(data / "bot-looks.txt") << Looks(*made);
        // The save must be requested before the report, because the parent may kill the process
        // from then on.
        game::GameManager::Instance()->Bus()->Publish(game::SaveRequestedEvent());
        gametest::ReportAndAwaitKill(reportFd, 'R');
    });
    _exit(3);
}

TEST(BotKill, ARestoredBotKeepsItsLooksAndGear) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child = gametest::RunChildAndKill([&](int fd) { DressUntilKilled(data.Path(), fd); });
    ASSERT_EQ(child.report, 'R');
    ASSERT_TRUE(child.killed);
    std::string dressed;
    std::getline(std::ifstream(data.Path() / "bot-looks.txt"), dressed);
    // Also catches a missing file, which leaves the line empty.
    ASSERT_FALSE(dressed.empty());

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    std::vector<std::string> restored;
    bool looked = false;
    EXPECT_EQ(hollowfield::RunGame(Options(600), data.Path(),
                                   [&] {
                                       if (!InForest(frame) || looked) return;
                                       // Latched so that a further call after the quit request
                                       // cannot list the same bot twice and spoil the count.
                                       looked = true;
                                       for (HumanBot* bot : LiveBots()) restored.push_back(Looks(*bot));
                                       hollowfield::RequestGameQuit();
                                   }),
              0);
    ASSERT_EQ(restored.size(), 1u) << "the bot once, and no second one";
    EXPECT_EQ(restored[0], dressed);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

}  // namespace
