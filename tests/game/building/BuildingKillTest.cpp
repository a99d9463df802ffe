// A phone may end the game while the player builds. A child process boots the
// shipped game into the home location, places a floor, moves a wall, reaches a
// save point and is killed with SIGKILL. The restarted home draws the same base:
// the same items on the same cells and edges, at the same angles, under the same
// unique names. Killed in the middle of a move, the wall is back where it stood.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/CellEdge.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/objects/BuildingItemObject.h"
#include "game/core/manager/GameManager.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/InventoryManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace buildingtest {
namespace {

constexpr std::int32_t kFloorBlueprint = 501;

// Boots and waits until the home location has drawn its base.
game::BuildingAssistant* OpenHome(gametest::BootedGame& game) {
    if (!game.StartUp(true)) return nullptr;
    game.Engine().RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120);
    game.Engine().StepFrames(2);
    return game::BuildingAssistant::Instance();
}

long Rounded(float value) { return std::lround(value * 100.0f); }

// The drawn base, one sorted line per drawn item: its saved place and name and
// where its object stands.
std::vector<std::string> DrawnBase(const game::BuildingAssistant& assistant) {
    std::vector<std::string> lines;
    for (const auto& record : assistant.DrawnItems()) {
        const game::BuildingItem* item = record->buildingItem;
        const platform::GameObject* object = record->buildingItemGO.Get();
        std::ostringstream line;
        if (item)
            line << item->BlueprintName.value_or("?") << " cell " << item->MapI << "," << item->MapJ << " "
                 << game::CellEdgeName(item->Position) << " angle " << Rounded(item->RotateAngle) << " unique "
                 << item->UniqueName.value_or("-");
        if (object) {
            const platform::Vector3 at = object->GetTransform().Position();
            line << " object " << object->Name() << " at " << Rounded(at.x) << "," << Rounded(at.y) << ","
                 << Rounded(at.z) << " turned " << Rounded(object->GetTransform().EulerAngles().y);
        }
        lines.push_back(line.str());
    }
    std::sort(lines.begin(), lines.end());
    lines.push_back(std::to_string(assistant.Cells().size()) + " cells");
    return lines;
}

void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file);
    for (const std::string& line : lines) out << line << '\n';
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const game::BlueprintEntity* BuildingBlueprint(std::int32_t id) {
    game::InventoryManager* inventory = game::InventoryManager::Current();
    if (!inventory) return nullptr;
    for (const game::BlueprintEntity* blueprint : inventory->GetBuildingBlueprints())
        if (blueprint->BlueprintId == id) return blueprint;
    return nullptr;
}

// The first cell and edge the chosen blueprint may go on, other than the cell `not`.
std::optional<game::BuildingCell> FreePlace(game::BuildingAssistant& assistant, const game::BuildingItem* notOn) {
    for (const game::BuildingCell& each : assistant.Cells())
        for (game::CellEdge edge : {game::CellEdge::Left, game::CellEdge::Right, game::CellEdge::Top, game::CellEdge::Bottom}) {
            if (notOn && each.MapI == notOn->MapI && each.MapJ == notOn->MapJ) continue;
            game::BuildingCell cell = each.Clone();
            cell.Position = edge;
            if (assistant.CanPlaceAt(nullptr, cell, true)) return cell;
        }
    return std::nullopt;
}

// Places a wooden floor on free ground the way the player does.
bool PlaceFloor(game::BuildingAssistant& assistant) {
    game::BuildingItemsModel* model = game::GameManager::Instance()->BuildingDataModel();
    const int before = model->CountItems();
    assistant.EnterBuildingMode(BuildingBlueprint(kFloorBlueprint), false, game::BuildingMode::Create);
    const std::optional<game::BuildingCell> cell = FreePlace(assistant, nullptr);
    if (!cell) return false;
    assistant.SelectCell(&*cell);
    assistant.ConfirmPlacement();
    assistant.CancelPlacement();
    return model->CountItems() == before + 1;
}

// Picks up the first wall of the base and shows it on another edge it may go on.
game::BuildingItem* StartWallMove(game::BuildingAssistant& assistant) {
    game::BuildingItemsModel* model = game::GameManager::Instance()->BuildingDataModel();
    game::BuildingItem* wall = nullptr;
    for (const auto& item : model->Items())
        if (item->GetBlueprint() && item->GetBlueprint()->Config().ConstructionType == game::ConstructionType::Construction) {
            wall = item.get();
            break;
        }
    if (!wall) return nullptr;
    assistant.buildingModeOn = true;
    assistant.currentInventoryType = game::BuildingInventoryType::Building;
    assistant.SelectPlacedItem(*wall, {}, {1, 1, 1});
    if (!assistant.Selected()) return nullptr;
    assistant.MoveSelected();
    const std::optional<game::BuildingCell> target = FreePlace(assistant, wall);
    if (!target) return nullptr;
    assistant.SelectCell(&*target);
    return assistant.Preview() ? wall : nullptr;
}

// A save point: the game goes to the background.
void ReachSavePoint(gametest::BootedGame& game) {
    game.Engine().StepFrames(2);
    game.Engine().SetFocus(false);
    game.Engine().SetPaused(true);
}

// In the child: builds, reaches a save point, writes the base it expects back
// to `expected` and waits for the kill. confirm = false stops mid-move.
[[noreturn]] void ChildBody(const std::filesystem::path& dataDir, const std::filesystem::path& expected, bool confirm,
                            int reportFd) {
    char report = 'E';
    {
        gametest::BootedGame game(dataDir);
        game::BuildingAssistant* assistant = OpenHome(game);
        if (assistant && PlaceFloor(*assistant)) {
            game.Engine().StepFrames(2);
            const std::vector<std::string> beforeMove = DrawnBase(*assistant);
            game::BuildingItem* wall = StartWallMove(*assistant);
            if (wall && confirm) {
                const std::string from = wall->Key();
                assistant->ConfirmPlacement();
                if (wall->Key() != from && game::GameManager::Instance()->BuildingDataModel()->Moving() == nullptr) {
                    WriteLines(expected, DrawnBase(*assistant));
                    report = 'R';
                }
            } else if (wall) {
                WriteLines(expected, beforeMove);
                report = 'R';
            }
            ReachSavePoint(game);
        }
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

struct KillCase {
    const char* name;
    bool confirm;
};

class BuildingKillTest : public ::testing::TestWithParam<KillCase> {};

TEST_P(BuildingKillTest, TheRestartedHomeDrawsTheBaseAsLastSaved) {
    platform::testing::TemporaryFolder data;
    platform::testing::TemporaryFolder out;
    const std::filesystem::path expected = out.Path() / "base.txt";
    const bool confirm = GetParam().confirm;
    const gametest::KilledChild child =
        gametest::RunChildAndKill([&](int reportFd) { ChildBody(data.Path(), expected, confirm, reportFd); });
    ASSERT_EQ(child.report, 'R') << "the child did not build and move";
    ASSERT_TRUE(child.killed);

    gametest::BootedGame game(data.Path());
    game::BuildingAssistant* assistant = OpenHome(game);
    ASSERT_NE(assistant, nullptr);
    const std::vector<std::string> want = ReadLines(expected);
    ASSERT_GT(want.size(), 8u) << "the start items, the floor placed and the cell count";
    EXPECT_EQ(DrawnBase(*assistant), want);
    EXPECT_EQ(game::GameManager::Instance()->BuildingDataModel()->Moving(), nullptr);
    gametest::ExpectNoErrors(game.log);
}

INSTANTIATE_TEST_SUITE_P(Kill, BuildingKillTest,
                         ::testing::Values(KillCase{"AfterAConfirmedMove", true}, KillCase{"MidMove", false}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace buildingtest
