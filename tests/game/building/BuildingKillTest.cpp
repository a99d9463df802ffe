// A phone may end the game while the player builds. A child process boots the
// shipped game into the home location, places a floor, moves a wall, reaches a
// save point and is killed with SIGKILL. The restarted home draws the same base:
// the same items on the same cells and edges, at the same angles, under the same
// unique names. Killed in the middle of a move, the wall is back where it stood.
// A piece placed with materials from the player's bag is stored together with its
// price: after the kill the restart never holds both the piece and the
// materials, nor neither.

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
#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/InventoryManager.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/game/loot/storage/HomeChests.h"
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

// Placing a piece and paying for it -------------------------------------------

// What a wooden floor costs, as the shipped balance has it.
constexpr std::uint32_t kPlank = 136;
constexpr std::uint32_t kNails = 26;
constexpr std::uint32_t kFloorPlanks = 2;
constexpr std::uint32_t kFloorNails = 1;

struct PriceCase {
    const char* name;
    // How the child commits after paying; building mode stays on.
    void (*commit)(gametest::BootedGame& game);
};

void CommitBySavePoint(gametest::BootedGame& game) { ReachSavePoint(game); }
// Other subsystems flush the store on their own (a gift, a death, a location exit).
void CommitByStoreFlush(gametest::BootedGame& game) {
    game.Engine().StepFrames(2);
    game::PrefsStore::Save();
}
// The flush of the same frame, before the queued layout save has run.
void CommitByFlushInTheSameFrame(gametest::BootedGame&) { game::PrefsStore::Save(); }

// The floors of the base and the materials the player holds.
struct Holdings {
    int floors = 0;
    std::uint32_t planks = 0;
    std::uint32_t nails = 0;
    bool operator==(const Holdings&) const = default;
};

Holdings HeldNow() {
    Holdings held;
    held.floors = game::GameManager::Instance()->BuildingDataModel()->CountItemsOfBlueprint(kFloorBlueprint);
    game::inventory::HomeStorageInventory* home = game::inventory::HomeStorageInventory::Instance();
    held.planks = home->GetItemCount(kPlank);
    held.nails = home->GetItemCount(kNails);
    return held;
}

std::string Describe(const Holdings& held) {
    return std::to_string(held.floors) + " floors, " + std::to_string(held.planks) + " planks, " + std::to_string(held.nails) + " nails";
}

std::vector<std::string> Lines(const Holdings& held) {
    return {std::to_string(held.floors), std::to_string(held.planks), std::to_string(held.nails)};
}

Holdings FromLines(const std::vector<std::string>& lines) {
    Holdings held;
    if (lines.size() != 3) return held;
    held.floors = std::stoi(lines[0]);
    held.planks = static_cast<std::uint32_t>(std::stoul(lines[1]));
    held.nails = static_cast<std::uint32_t>(std::stoul(lines[2]));
    return held;
}

// In the child: gives the player a floor's materials and lets a save point
// store them, places the floor, then commits as the case says. `before` gets
// what was held before the placement.
[[noreturn]] void PriceChildBody(const std::filesystem::path& dataDir, const std::filesystem::path& before,
                                 const PriceCase& which, int reportFd) {
    char report = 'E';
    {
        gametest::BootedGame game(dataDir);
        game::BuildingAssistant* assistant = OpenHome(game);
        game::InventoryManager* bag = game::InventoryManager::Current();
        // Only the floor's materials count: the start chest's nails go.
        loottest::EmptyHomeChests();
        if (assistant && bag && bag->AddItem(kPlank, "Test", kFloorPlanks) &&
            bag->AddItem(kNails, "Test", kFloorNails)) {
            ReachSavePoint(game);
            game.Engine().SetPaused(false);
            game.Engine().SetFocus(true);
            game.Engine().StepFrames(2);
            assistant->buildingModeOn = true;
            assistant->currentInventoryType = game::BuildingInventoryType::Building;
            const Holdings held = HeldNow();
            WriteLines(before, Lines(held));
            const bool placed = PlaceFloor(*assistant);
            const Holdings after = HeldNow();
            which.commit(game);
            if (placed && held.planks == kFloorPlanks && after.planks == 0 && after.nails == 0) report = 'R';
        }
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

class BuildingPriceKillTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(BuildingPriceKillTest, TheRestartHoldsThePieceOrItsMaterialsNeverBoth) {
    platform::testing::TemporaryFolder data;
    platform::testing::TemporaryFolder out;
    const std::filesystem::path before = out.Path() / "before.txt";
    const PriceCase which = GetParam();
    const gametest::KilledChild child =
        gametest::RunChildAndKill([&](int reportFd) { PriceChildBody(data.Path(), before, which, reportFd); });
    ASSERT_EQ(child.report, 'R') << "the child did not place a paid floor";
    ASSERT_TRUE(child.killed);
    const Holdings was = FromLines(ReadLines(before));
    ASSERT_EQ(was.planks, kFloorPlanks);

    gametest::BootedGame game(data.Path());
    ASSERT_NE(OpenHome(game), nullptr);
    const Holdings now = HeldNow();
    const Holdings paid{was.floors + 1, 0, 0};
    EXPECT_TRUE(now == paid || now == was)
        << "before: " << Describe(was) << "; after the restart: " << Describe(now);
    gametest::ExpectNoErrors(game.log);
}

INSTANTIATE_TEST_SUITE_P(
    Kill, BuildingPriceKillTest,
    ::testing::Values(PriceCase{"AtASavePoint", &CommitBySavePoint}, PriceCase{"AtAStoreFlush", &CommitByStoreFlush},
                      PriceCase{"AtAStoreFlushInTheSameFrame", &CommitByFlushInTheSameFrame}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace buildingtest
