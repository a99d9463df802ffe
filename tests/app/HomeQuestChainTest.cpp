// The companion's quest chain at home in the shipped game, headless: a fresh
// save, then a stored progress that agrees the tree quest; the home applies it
// on wake (and says so in the log), and felling the pine by the base counts;
// the raiders by the base send away a player below their level.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/GameRun.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/locations/harvest/HarvestNode.h"
#include "game/locations/objects/ContactObjects.h"
#include "game/locations/objects/ContactWindows.h"
#include "game/locations/quests/MiaQuests.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/Log.h"
#include "tests/app/StoredQuestProgress.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Starts the game twice on one data folder: the first run leaves a save, the stored progress is
// written into it, and a callback watches the second run frame by frame. The callback both acts
// (strikes on the pine, a touch on the raiders) and samples, copying what it sees into locals of
// the test. Most checks come after the run, on those copies and on the captured log, so they need
// no pointer into a scene that is over.
constexpr std::int32_t kTreeQuest = 3;
// The count starts at 1, not 0, so progress that was read can be told from a count that begins at
// zero; one felled pine must bring it to 2.
constexpr const char* kStored =
    R"(<Root><Quests><Q index="3"><countFact>1</countFact><status>Agree</status><items>{}</items></Q></Quests></Root>)";

using apptest::ScriptRun;

// The result points into the chain's own list, so the callback looks it up afresh in each frame
// instead of keeping it; an unknown index gives nullptr.
const game::MiaQuest* QuestOf(const game::MiaQuests& chain, std::int32_t index) {
    for (const game::MiaQuest& quest : chain.quests)
        if (quest.index == index) return &quest;
    return nullptr;
}

TEST(HomeQuestChain, TheStoredProgressIsAppliedAndFellingThePineCounts) {
    platform::MemoryLogSink log;
    // The sink covers both runs, so the single applied line expected at the end also means that
    // the first run, before anything was stored, logged none.
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    ASSERT_EQ(hollowfield::RunGame(ScriptRun("developer/HomeAndQuit.play"), data.Path()), 0);
    ASSERT_TRUE(apptest::StoreQuestProgress(data, kStored));

    // Empty means not sampled yet. That keeps the first home frame's values apart from the final
    // ones, which are overwritten frame by frame.
    std::optional<std::int32_t> appliedCount;
    std::optional<game::MiaQuestStatus> appliedStatus;
    std::int32_t finalCount = -1;
    game::MiaQuestStatus finalStatus = game::MiaQuestStatus::None;
    int strikes = 0;
    std::optional<int> proposalsToALowLevel;
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("developer/HomeAndQuit.play"), data.Path(),
                                   [&] {
                                       if (platform::SceneManager::GetActiveScene().name != "HomeLocation") return;
                                       game::MiaQuests* chain = game::MiaQuests::Instance();
                                       const game::MiaQuest* quest = chain ? QuestOf(*chain, kTreeQuest) : nullptr;
                                       if (!quest) return;
                                       // Sampled before the strikes below, so the value shows the
                                       // progress as applied and not yet changed by the felling.
                                       if (!appliedCount) {
                                           appliedCount = quest->countFact;
                                           appliedStatus = quest->status;
                                       }
                                       // One strike a frame on the pine by the base.
                                       for (game::PineTreeObject* pine : platform::FindObjectsOfType<game::PineTreeObject>())
                                           if (!pine->Spent() && strikes < 5) {
                                               // The limit of 5 is shared by all pines found, and a
                                               // spent pine takes no strike.
                                               pine->Interact();
                                               ++strikes;
                                           }
                                       auto* raiders = platform::FindObjectOfType<game::RaiderObject>();
                                       auto* proposal = game::RaiderProposal::Instance();
                                       // Tried once, and only while the player's level is too low.
                                       // If that never happens the optional stays empty, which is
                                       // not equal to 0, so the check at the end fails instead of
                                       // passing unnoticed.
                                       if (!proposalsToALowLevel && raiders && proposal &&
                                           game::GameManager::Instance()->Experience().Level() < raiders->requiredLevel) {
                                           raiders->Interact();
                                           proposalsToALowLevel = proposal->TimesProposed();
                                       }
                                       // Read after the strikes and overwritten in each such
                                       // frame, so the last one's value remains: 1 stored + 1
                                       // felled = 2.
                                       finalCount = quest->countFact;
                                       finalStatus = quest->status;
                                   }),
              0);
    ASSERT_TRUE(appliedCount.has_value()) << "no chain at home";
    EXPECT_EQ(*appliedCount, 1);
    EXPECT_EQ(appliedStatus, game::MiaQuestStatus::Agree);
    EXPECT_EQ(strikes, 5);
    EXPECT_EQ(finalCount, 2) << "the felled pine counted once";
    EXPECT_EQ(finalStatus, game::MiaQuestStatus::Agree) << "two of three trees";
    EXPECT_EQ(proposalsToALowLevel, std::optional<int>(0)) << "the raiders refuse a player below level 5";

    int appliedLines = 0;
    for (const auto& entry : log.Entries())
        if (entry.message.find("MiaQuests: stored progress applied") != std::string::npos) ++appliedLines;
    EXPECT_EQ(appliedLines, 1);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
