// The companion's build quest in the shipped game, headless: a stored
// progress agrees the quest that asks for a base of more than three floors
// and seven walls; a script opens the building window at home, the walls the
// start base lacks are placed while the window is open, and closing the
// window completes the quest, as the log says.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <memory>
#include <string>

#include "app/GameRun.h"
#include "game/building/BuildingCell.h"
#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/core/manager/GameManager.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/InventoryManager.h"
#include "game/locations/quests/MiaQuests.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/Log.h"
#include "tests/app/StoredQuestProgress.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// The same number stands in kStored as index 8 and in the log text searched for at the end; the
// three must change together.
constexpr std::int32_t kBuildQuest = 8;
// The first quest done, the base quest agreed.
constexpr const char* kStored =
    R"(<Root><Quests><Q index="1"><countFact>3</countFact><status>Success</status><items>{}</items></Q>)"
    R"(<Q index="8"><countFact>0</countFact><status>Agree</status><items>{}</items></Q></Quests></Root>)";

using apptest::ScriptRun;

// Returns the first match in the inventory's own order, or null if there is none. It needs a live
// inventory manager, so it is called from inside a run's frame callback.
const game::BlueprintEntity* FirstOfKind(game::ConstructionType kind) {
    for (const game::BlueprintEntity* blueprint : game::InventoryManager::Current()->GetBuildingBlueprints())
        if (blueprint->Config().ConstructionType == kind) return blueprint;
    return nullptr;
}

TEST(HomeBuildQuest, ClosingTheWindowOverAFinishedBaseCompletesTheBuildQuest) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    // This run only creates a save. It has to quit before the quest progress is stored, and the
    // second run then starts from the changed data.
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("developer/HomeAndQuit.play"), data.Path()), 0);
    ASSERT_TRUE(apptest::StoreQuestProgress(data, kStored));

    // Set once the walls are placed. It keeps them from being added again on later frames, and
    // keeps the frames before the window first opens from counting as after its close.
    bool built = false;
    game::MiaQuestStatus whileOpen = game::MiaQuestStatus::None, afterClose = game::MiaQuestStatus::None;
    ASSERT_EQ(hollowfield::RunGame(ScriptRun("building/BuildQuest.play"), data.Path(),
                                   [&] {
                                       if (platform::SceneManager::GetActiveScene().name != "HomeLocation") return;
                                       game::MiaQuests* chain = game::MiaQuests::Instance();
                                       game::GameManager* manager = game::GameManager::Instance();
                                       // Until the quest chain, the manager and the building data
                                       // all exist, the frame is skipped and the next one tries
                                       // again.
                                       if (!chain || !manager || !manager->BuildingDataModel()) return;
                                       // Read anew each frame, and None if the chain holds no
                                       // quest with this index.
                                       game::MiaQuestStatus status = game::MiaQuestStatus::None;
                                       for (const game::MiaQuest& quest : chain->quests)
                                           if (quest.index == kBuildQuest) status = quest.status;
                                       platform::GameObject* window = platform::GameObject::Find("BuildingWindow");
                                       // A window that is missing and one that is merely inactive
                                       // both count as closed.
                                       if (!window || !window->ActiveInHierarchy()) {
                                           // Overwritten on each closed frame, so the last one at
                                           // home decides and the quest may complete a few frames
                                           // after the close.
                                           if (built) afterClose = status;
                                           return;
                                       }
                                       // Also recorded on the open frames after the walls are
                                       // placed. The final value therefore shows that a finished
                                       // base alone does not complete the quest while the window
                                       // is open.
                                       whileOpen = status;
                                       if (built) return;
                                       // The start base has four floors and two walls: six
                                       // more walls close its room.
                                       game::BuildingItemsModel& base = *manager->BuildingDataModel();
                                       const game::BlueprintEntity* wall = FirstOfKind(game::ConstructionType::Construction);
                                       // Leaves built false, so the search is repeated on the next
                                       // frame.
                                       if (!wall) return;
                                       using E = game::CellEdge;
                                       // The room is the two-by-two block of cells 10 and 11 both
                                       // ways, with eight outer edges. These six are its right,
                                       // bottom and top sides; the left side of column 10 is what
                                       // the start base already has. Two walls and six make eight,
                                       // more than the seven asked for, and four floors are more
                                       // than three.
                                       const game::BuildingCell walls[] = {{11, 10, E::Right}, {11, 11, E::Right},
                                                                           {10, 10, E::Bottom}, {11, 10, E::Bottom},
                                                                           {10, 11, E::Top}, {11, 11, E::Top}};
                                       // The walls go straight into the data model, not through
                                       // the window's own controls, and the model takes ownership
                                       // of each item.
                                       for (const game::BuildingCell& cell : walls)
                                           base.AddItem(std::make_unique<game::BuildingItem>(wall->GetName(), *wall, cell, 0.0f));
                                       built = true;
                                   }),
              0);
    // Stops here because both statuses would still be None if the walls were never placed, and the
    // checks below would only obscure the cause.
    ASSERT_TRUE(built) << "the building window never opened";
    EXPECT_EQ(whileOpen, game::MiaQuestStatus::Agree) << "the quest waits for the window to close";
    EXPECT_EQ(afterClose, game::MiaQuestStatus::Success);
    // The sink was in place before the first run, so lines from both runs are counted. Exactly one
    // means that the quest completes once and is not reported again on later frames.
    int doneLines = 0;
    for (const auto& entry : log.Entries())
        if (entry.message.find("[BuildingWindow] Build quest 8 is done") != std::string::npos) ++doneLines;
    EXPECT_EQ(doneLines, 1);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
