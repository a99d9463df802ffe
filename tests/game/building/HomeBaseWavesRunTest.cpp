// The home base's damage, roof, waves and small parts in real runs of the
// shipped game: the progress bar's counts, the obstacle zones, a hit that
// ruins a wall and the clearing of its remains with salvage, a wave zombie's
// strike at a wall, the roof over a closed room, and restarts after a zombie wave and a raider attack.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/locations/raiders/WallModelSet.h"
#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/camera/SelectionFrame.h"
#include "game/building/hud/FPSDisplay.h"
#include "game/building/hud/TimedProgressBar.h"
#include "game/building/objects/BuildingController.h"
#include "game/building/objects/BuildingDestroyedController.h"
#include "game/building/objects/CarpetHeroRelocate.h"
#include "game/building/objects/ObstacleCellController.h"
#include "game/building/roof/RoofShingleController.h"
#include "game/building/roof/RoofShingles.h"
#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/InventoryManager.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "services/time/TimeService.h"
#include "tests/game/BootedGame.h"
#include "tests/game/building/waves/ScriptedDraws.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace buildingtest {
namespace {

using game::BuildingCell;
using game::CellEdge;

// Blueprint ids, looked up in BlueprintCatalog and compared with a placed item's BlueprintId.
// kPlanks and kStones below are inventory item ids instead, so they go to GetItemCount and not to
// ItemAt or AddWalls.
constexpr std::int32_t kWall = 511;
constexpr std::int32_t kDoor = 520;
constexpr std::uint32_t kPlanks = 136;
constexpr std::uint32_t kStones = 26;

// Splits the path at its first slash: "HomeHud/FrameCounter" looks for the root HomeHud and then
// asks its transform for FrameCounter. A path with no slash, such as "CellCursor", is the root
// itself. The first root with a matching name decides the result, and a missing root or child
// gives null.
platform::GameObject* HomeObject(std::string_view path) {
    const std::string_view root = path.substr(0, path.find('/'));
    for (platform::GameObject* object : platform::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (object->Name() != root) continue;
        if (root.size() == path.size()) return object;
        platform::Transform* child = object->GetTransform().Find(path.substr(root.size() + 1));
        return child ? &child->GetGameObject() : nullptr;
    }
    return nullptr;
}

// Dereferences the manager and its model unchecked, so it can be called only while a HomeRun is
// alive and has reached the home.
game::BuildingItemsModel& Model() { return *game::GameManager::Instance()->BuildingDataModel(); }

// Lists the outer edges of a width by depth block whose lowest cell is (i, j), going round it:
// bottom, right, top, left. Ring(14, 3, 3, 3) covers cells 14 to 16 by 3 to 5 and gives 12 places;
// Ring(3, 3, 3, 2) gives 10. Together the edges close the room, which the roof needs.
std::vector<BuildingCell> Ring(std::int32_t i, std::int32_t j, std::int32_t width, std::int32_t depth) {
    std::vector<BuildingCell> walls;
    for (std::int32_t k = 0; k < width; ++k) walls.emplace_back(i + k, j, CellEdge::Bottom);
    for (std::int32_t k = 0; k < depth; ++k) walls.emplace_back(i + width - 1, j + k, CellEdge::Right);
    for (std::int32_t k = width - 1; k >= 0; --k) walls.emplace_back(i + k, j + depth - 1, CellEdge::Top);
    for (std::int32_t k = depth - 1; k >= 0; --k) walls.emplace_back(i, j + k, CellEdge::Left);
    return walls;
}

// Puts the walls in the model only; a caller that needs their scene objects has to redraw
// afterwards. The fatal assertion leaves just this function, so the calling test goes on after an
// unknown blueprint.
void AddWalls(std::int32_t blueprintId, const std::vector<BuildingCell>& places) {
    const game::BlueprintEntity* blueprint = game::BlueprintCatalog::Instance()->GetBlueprint(blueprintId);
    ASSERT_NE(blueprint, nullptr) << blueprintId;
    for (const BuildingCell& place : places)
        Model().AddItem(std::make_unique<game::BuildingItem>("Placed wall", *blueprint, place, 0.0f));
}

// The item of blueprintId on the place (a floor and a wall may share the address).
game::BuildingItem* ItemAt(const BuildingCell& place, std::int32_t blueprintId = kWall) {
    // The first match wins, and items without a blueprint are passed over. The result is a pointer
    // borrowed from the model, so it must not be used once the item has been removed.
    for (const auto& item : Model().Items()) {
        const game::BlueprintEntity* blueprint = item->GetBlueprint();
        if (blueprint && blueprint->BlueprintId == blueprintId && item->MapI == place.MapI && item->MapJ == place.MapJ &&
            item->Position == place.Position)
            return item.get();
    }
    return nullptr;
}

// Matches by the item's address, not by its cell, so a redrawn or replaced item needs a fresh
// lookup. Null means the item has no drawn record.
const game::BuildingItemObject* RecordOf(const game::BuildingItem& item) {
    for (const auto& record : game::BuildingAssistant::Instance()->DrawnItems())
        if (record->buildingItem == &item) return record.get();
    return nullptr;
}

// Goes from the item to its drawn record, then to the scene object and the controller in it. A gap
// at any of these steps gives null, which callers check before use.
game::BuildingController* ControllerOf(const game::BuildingItem& item) {
    const game::BuildingItemObject* record = RecordOf(item);
    platform::GameObject* object = record ? record->buildingItemGO.Get() : nullptr;
    return object ? object->GetComponentInChildren<game::BuildingController>(true) : nullptr;
}

// Destroyed children are skipped, so the size of the result counts only live shingles. The names
// come back sorted, and the binary search in the roof test depends on that.
std::vector<std::string> RoofNames() {
    std::vector<std::string> names;
    for (const platform::Transform* child : HomeObject("RoofRoot")->GetTransform().Children())
        if (!platform::IsDestroyed(&child->GetGameObject())) names.push_back(child->GetGameObject().Name());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs the shipped game up to its home location, over `data`.
struct HomeRun {
    // Uses EXPECT because gtest's fatal assertions cannot be used in a constructor. A failed start
    // is therefore recorded here while the test body still runs.
    explicit HomeRun(const std::filesystem::path& data) : game(data) {
        EXPECT_TRUE(game.StartUp(true));
        EXPECT_TRUE(game.Engine().RunUntil(
            [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120));
        game.Engine().StepFrames(2);
        assistant = game::BuildingAssistant::Instance();
        EXPECT_NE(assistant, nullptr);
    }
    // Owns the running game, so the assistant pointer and every item or object fetched from the
    // scene are good only as long as this HomeRun lives.
    gametest::BootedGame game;
    game::BuildingAssistant* assistant = nullptr;
};

class HomeBaseWavesRunTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so tests do not share saved data. Two HomeRun
    // objects in one test do share this folder, which is what makes the second one a restart.
    platform::testing::TemporaryFolder data;
};

TEST_F(HomeBaseWavesRunTest, TheProgressBarCountsItsCallers) {
    HomeRun run(data.Path());
    game::TimedProgressBar* bar = run.assistant->GetProgressBar();
    ASSERT_NE(bar, nullptr) << "the home HUD's progress bar";
    EXPECT_FLOAT_EQ(bar->duration, 3.0f);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf()) << "hidden until asked for";
    platform::Slider* slider = bar->slider.Get();
    ASSERT_NE(slider, nullptr);
    int completed = 0;
    auto connection = bar->Completed.Connect([&] { ++completed; });
    auto step = [&](int frames) { run.game.Engine().StepFrames(frames); };

    // The rows run in order on the same bar, each from the state the last one left. Two shows less
    // one hide leave 1, and the next hide leaves 0. A further hide stays at 0 instead of reaching
    // -1, or the following show would give 0 and keep the bar hidden. The last row goes from 1 to
    // 2, then straight to 0.
    const struct {
        const char* name;
        std::function<void()> calls;
        bool visible;
        std::int32_t count;
    } cases[] = {
        {"two shows and a hide", [&] { bar->Show(); bar->Show(); bar->Hide(); }, true, 1},
        {"then the second hide", [&] { bar->Hide(); }, false, 0},
        {"a hide with no show", [&] { bar->Hide(); }, false, 0},
        {"the next show shows the bar", [&] { bar->Show(); }, true, 1},
        {"a force hide whatever the count", [&] { bar->Show(); bar->ForceHide(); }, false, 0},
    };
    for (const auto& c : cases) {
        c.calls();
        EXPECT_EQ(bar->GetGameObject().ActiveSelf(), c.visible) << c.name;
        EXPECT_EQ(bar->RequestCount(), c.count) << c.name;
    }

    // A fill of 3 s completes once and stays full; a show while full does not restart it.
    bar->Show();
    // Five frames are enough to move the slider off 0 but too few to fill 3 s, so the value must
    // lie strictly between the two.
    step(5);
    EXPECT_TRUE(bar->Running());
    EXPECT_GT(slider->Value(), 0.0f);
    EXPECT_LT(slider->Value(), 3.0f);
    // The limit ends the wait if Completed never fires; the check of the count on the next line
    // then fails.
    run.game.Engine().RunUntil([&] { return completed > 0; }, 600);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    // This raises the request count to 2, so one Hide would not be enough before the next part;
    // ForceHide below drops both requests.
    bar->Show();
    step(5);
    EXPECT_EQ(completed, 1) << "no second Completed for a show while full";
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    bar->ForceHide();

    // A duration of 0 completes on the first frame after the restart.
    bar->duration = 0.0f;
    bar->Show();
    step(1);
    EXPECT_EQ(completed, 2);
    bar->ForceHide();
    bar->duration = 3.0f;
    gametest::ExpectNoErrors(run.game.log);
}

TEST_F(HomeBaseWavesRunTest, BuildingModeShowsTheFrameAndTheObstaclesBlockTheirCells) {
    HomeRun run(data.Path());
    game::BuildingAssistant& assistant = *run.assistant;
    // The carpet puts the player on itself outside building mode; in building mode it leaves him.
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    platform::GameObject* carpet = HomeObject("RelocationCarpet");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(carpet, nullptr);
    const platform::Vector3 spot = carpet->GetTransform().Position();
    // Drops the height before distances are compared, because the player is snapped to the ground
    // and may stand higher or lower than the carpet's own position.
    auto flat = [](platform::Vector3 v) { return platform::Vector3{v.x, 0.0f, v.z}; };
    // Starts the player 3 units off, a squared distance of 9, so a carpet that did nothing could
    // not pass the 0.05 limit below.
    player->GetTransform().SetPosition(spot + platform::Vector3{3, 0, 0});
    // Start is called directly so that the relocation happens here, after the player has been
    // moved, and its result can be read on the next line.
    carpet->GetComponent<game::CarpetHeroRelocate>()->Start();
    EXPECT_LT((flat(player->GetTransform().Position()) - flat(spot)).SqrMagnitude(), 0.05f) << "on the carpet, snapped to the walkable ground";
    // The developer frame counter runs in a development build and is hidden in a
    // release one.
    platform::GameObject* counter = HomeObject("HomeHud/FrameCounter");
    ASSERT_NE(counter, nullptr);
#ifdef NDEBUG
    EXPECT_FALSE(counter->ActiveSelf()) << "a release build hides the developer frame counter";
#else
    EXPECT_NE(counter->GetComponent<platform::Text>()->GetText().find(" fps "), std::string::npos);
#endif

    // The Build button enters building mode and shows the tiles, which the zones meet.
    platform::GameObject* build = HomeObject("HomeHud/BuildButton");
    ASSERT_NE(build, nullptr);
    build->GetComponent<platform::Button>()->onClick.Invoke();
    run.game.Engine().StepFrames(3);
    ASSERT_TRUE(assistant.IsBuildingMode());
    // The blocked cells form a 2 by 2 block at 3 to 4 by 14 to 15 and a strip of three at column
    // 18, rows 4 to 6. The free ones lie just outside these, which catches a zone that reaches one
    // cell too far, plus one cell well away from both.
    const struct {
        std::int32_t i, j;
        bool blocked;
    } cells[] = {{3, 14, true}, {4, 14, true}, {3, 15, true}, {4, 15, true}, {5, 15, false}, {2, 14, false},
                 {18, 4, true}, {18, 5, true}, {18, 6, true}, {18, 7, false}, {19, 5, false}, {10, 12, false}};
    for (const auto& c : cells) {
        ASSERT_NE(assistant.GridCell(c.i, c.j), nullptr);
        EXPECT_EQ(assistant.GridCell(c.i, c.j)->IsBlocked, c.blocked) << c.i << "," << c.j;
    }
    // Placed 2 units off, a squared distance of 4. It stays above 1 if the carpet leaves the
    // player alone and would fall near 0 if it moved him.
    player->GetTransform().SetPosition(spot + platform::Vector3{2, 0, 0});
    carpet->GetComponent<game::CarpetHeroRelocate>()->Start();
    EXPECT_GT((flat(player->GetTransform().Position()) - flat(spot)).SqrMagnitude(), 1.0f) << "kept where he is in building mode";

    // A destroyed zone frees its cells at once; the other keeps its own.
    platform::Destroy(*HomeObject("ObstacleRocks"));
    run.game.Engine().StepFrames(1);
    // Uses the same table with a narrower expectation: the rocks held columns 3 and 4, so only the
    // blocked rows of column 18 may still be true. Cell 18,7 was free before and has to stay free.
    for (const auto& c : cells)
        EXPECT_EQ(assistant.GridCell(c.i, c.j)->IsBlocked, c.blocked && c.i == 18) << c.i << "," << c.j;

    // Selecting a placed wall puts the cursor's frame over it, stretched to its
    // size, the corner markers on the stretched corners.
    game::BuildingItem* wall = ItemAt(BuildingCell(10, 10, CellEdge::Left));
    ASSERT_NE(wall, nullptr);
    assistant.currentInventoryType = game::BuildingInventoryType::Building;
    // The centre and size describe the left edge of cell (10, 10): it lies at x = 10, runs from z
    // = 10 to 11 with its middle at 10.5, and is 0.2 thick.
    assistant.SelectPlacedItem(*wall, {10.0f, 0.0f, 10.5f}, {0.2f, 2.4f, 1.0f});
    platform::GameObject* cursor = HomeObject("CellCursor");
    ASSERT_TRUE(cursor->ActiveSelf());
    auto* frame = cursor->GetComponent<game::SelectionFrame>();
    ASSERT_NE(frame, nullptr);
    const platform::Vector3 scale = frame->body->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 0.2f);
    EXPECT_FLOAT_EQ(scale.z, 1.0f);
    ASSERT_EQ(frame->markers.size(), 4u);
    // Each marker must sit on the anchor with the same index. As the frame is 0.2 wide around x =
    // 10, the corners fall at 9.9 and 10.1, hence the distance of 0.1.
    for (std::size_t k = 0; k < 4; ++k) {
        const platform::Vector3 at = frame->markers[k]->GetTransform().Position();
        const platform::Vector3 anchor = frame->anchors[k]->GetTransform().Position();
        EXPECT_LT((at - anchor).SqrMagnitude(), 1e-6f) << k;
        EXPECT_NEAR(std::abs(at.x - 10.0f), 0.1f, 1e-4f) << k;
    }
    gametest::ExpectNoErrors(run.game.log);
}

TEST_F(HomeBaseWavesRunTest, AHitWearsAWallToARuinWhoseRemainsGiveSalvage) {
    HomeRun run(data.Path());
    game::BuildingAssistant& assistant = *run.assistant;
    game::BuildingItem* wall = ItemAt(BuildingCell(10, 10, CellEdge::Left));
    game::BuildingItem* other = ItemAt(BuildingCell(10, 11, CellEdge::Left));
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(other, nullptr);
    game::BuildingController* controller = ControllerOf(*wall);
    ASSERT_NE(controller, nullptr);
    const std::uint64_t saves = Model().SaveCount();
    const float start = wall->Durability;
    // The two hits below add up to 57, so a weaker wall would already be a ruin where the test
    // expects it to stand.
    ASSERT_GT(start, 57.0f);

    // Hits from enemies (7) and location hits (50) wear it; it stands above 0.
    assistant.DamageBuildingItem(*wall, 7.0f);
    assistant.DamageBuildingItem(*wall, 50.0f);
    EXPECT_FLOAT_EQ(wall->Durability, start - 57.0f);
    EXPECT_TRUE(controller->ModelObject->ActiveSelf());
    run.game.Engine().StepFrames(1);
    EXPECT_GT(Model().SaveCount(), saves) << "each hit is saved";
    // At 0 or below the model gives way to the remains; the ruin stays in the model.
    assistant.DamageBuildingItem(*wall, start - 50.0f);
    // Durability is not clamped at 0. A wall starting at 100 would drop to 43 after the first
    // hits, then take 50 more and end at -7; the starting value cancels out.
    EXPECT_FLOAT_EQ(wall->Durability, -7.0f);
    EXPECT_FALSE(controller->ModelObject->ActiveSelf());
    platform::GameObject* remains = controller->DestroyedModel.Get();
    ASSERT_NE(remains, nullptr);
    EXPECT_TRUE(remains->ActiveSelf());
    EXPECT_NE(RecordOf(*wall), nullptr);
    EXPECT_TRUE(assistant.IsPlaced(wall));

    // The player clears the remains: after the interaction time the ruin goes, once.
    auto* ruins = remains->GetComponent<game::BuildingDestroyedController>();
    ASSERT_NE(ruins, nullptr);
    run.game.Engine().StepFrames(1);
    game::InventoryManager* inventory = game::InventoryManager::Current();
    // The inventory may already hold these items, so the salvage is measured as a difference from
    // these counts.
    const std::int32_t planks = inventory->GetItemCount(kPlanks), stones = inventory->GetItemCount(kStones);
    ASSERT_TRUE(ruins->CanInteract());
    // Copied now because the log check at the end needs the key after the wall item has been
    // removed and can no longer be read.
    const std::string key = wall->Key();
    ruins->Interact();
    EXPECT_FALSE(ruins->CanInteract()) << "the remains are used once";
    run.game.Engine().StepFrames(3);
    EXPECT_TRUE(assistant.IsPlaced(wall)) << "not before the interaction time";
    // Looks the place up again on each pass instead of asking about the wall pointer, which is no
    // longer valid once the clearing succeeds.
    run.game.Engine().RunUntil([&] { return !ItemAt(BuildingCell(10, 10, CellEdge::Left)); }, 300);
    EXPECT_EQ(ItemAt(BuildingCell(10, 10, CellEdge::Left)), nullptr);
    // Whatever came back is at most the wall's required rows (3 planks, 2 stones), each whole or none.
    const std::int32_t gotPlanks = inventory->GetItemCount(kPlanks) - planks;
    const std::int32_t gotStones = inventory->GetItemCount(kStones) - stones;
    // The draws are not scripted here, so either outcome is allowed for each row, but a partial
    // amount such as 1 plank is not.
    EXPECT_TRUE(gotPlanks == 0 || gotPlanks == 3) << gotPlanks;
    EXPECT_TRUE(gotStones == 0 || gotStones == 2) << gotStones;
    EXPECT_TRUE(run.game.log.Contains("cleared the ruin " + key));

    // The salvage draws by row: 75 and above gives the row back, below keeps it.
    const struct {
        // Each row holds the draw for planks, the draw for stones and the amounts expected back.
        // With 75 and 74 the planks reach the limit and all 3 return, while the stones miss it by
        // one and give 0; the last row is the mirror case.
        int planksDraw, stonesDraw;
        std::int32_t planks, stones;
    } draws[] = {{75, 74, 3, 0}, {99, 0, 3, 0}, {74, 75, 0, 2}};
    for (const auto& d : draws) {
        // The first row uses up the second wall of the starting base. Clearing the pointer below
        // makes the later rows build their own wall at (12, 12), a place that is free again each
        // time because RemoveDestroyed took the previous one away.
        game::BuildingItem* target = other;
        if (!target) {
            AddWalls(kWall, {BuildingCell(12, 12, CellEdge::Left)});
            // AddWalls changed only the model, so the scene is cleared and drawn again to give the
            // new wall its objects before it is damaged.
            assistant.ClearBuildingObjects();
            assistant.DrawBuildingItems();
            target = ItemAt(BuildingCell(12, 12, CellEdge::Left));
        }
        other = nullptr;
        ASSERT_NE(target, nullptr);
        assistant.DamageBuildingItem(*target, 1000.0f);
        const std::int32_t p0 = inventory->GetItemCount(kPlanks), s0 = inventory->GetItemCount(kStones);
        wavestest::ScriptedDraws scripted;
        // The draws are queued in the order of the wall's required rows, planks first; swapping
        // them would swap the expected results.
        scripted.Percent(d.planksDraw).Percent(d.stonesDraw);
        {
            // The scripted source is in force for this block only, so the redraw and damage of the
            // next row cannot use up its draws.
            platform::ScopedRandomSource scope(scripted);
            // The return value is the total number of items given back, so 3 planks and no stones
            // give 3.
            EXPECT_EQ(assistant.RemoveDestroyed(*target), d.planks + d.stones);
        }
        EXPECT_EQ(inventory->GetItemCount(kPlanks) - p0, d.planks);
        EXPECT_EQ(inventory->GetItemCount(kStones) - s0, d.stones);
    }
    gametest::ExpectNoErrors(run.game.log);
}

TEST_F(HomeBaseWavesRunTest, AWaveZombieAtAWallStrikesTheWallsBuildingItem) {
    HomeRun run(data.Path());
    game::BuildingItem* wall = ItemAt(BuildingCell(10, 10, CellEdge::Left));
    ASSERT_NE(wall, nullptr);
    const game::BuildingItemObject* record = RecordOf(*wall);
    ASSERT_NE(record, nullptr);
    platform::GameObject* drawn = record->buildingItemGO.Get();
    ASSERT_NE(drawn, nullptr);

    // What a wave zombie bumps into: a trigger tagged for it, whose parent is the wall's model set.
    platform::BoxCollider* touch = nullptr;
    for (platform::BoxCollider* box : drawn->GetComponentsInChildren<platform::BoxCollider>(true))
        if (box->GetGameObject().CompareTag(game::WallModelSet::kTouchTag)) touch = box;
    ASSERT_NE(touch, nullptr) << "the wall has a touch trigger";
    EXPECT_TRUE(touch->isTrigger);
    EXPECT_TRUE(touch->GetGameObject().ActiveInHierarchy());
    // The strike is made through the set found on the trigger's direct parent, so the trigger has
    // to stay an immediate child of the object that carries WallModelSet.
    platform::Transform* parent = touch->GetTransform().Parent();
    ASSERT_NE(parent, nullptr);
    auto* set = parent->GetGameObject().GetComponent<game::WallModelSet>();
    ASSERT_NE(set, nullptr);

    const float start = wall->Durability;
    ASSERT_GT(start, 10.0f);
    EXPECT_TRUE(set->Strike(10.0f));
    EXPECT_FLOAT_EQ(wall->Durability, start - 10.0f) << "the strike reached the building item";
    // Compares the neighbour with the struck wall's starting value, which works because both walls
    // begin with equal durability.
    EXPECT_FLOAT_EQ(ItemAt(BuildingCell(10, 11, CellEdge::Left))->Durability, start) << "and no other";

    // A ruined wall leaves no touch behind and takes no strike.
    run.assistant->DamageBuildingItem(*wall, start);
    EXPECT_FALSE(touch->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(set->Strike(10.0f));
    // The first strike took 10 and the damage call took the full starting value, leaving -10. A
    // second strike that got through would have left -20.
    EXPECT_FLOAT_EQ(wall->Durability, -10.0f);
    gametest::ExpectNoErrors(run.game.log);
}

TEST_F(HomeBaseWavesRunTest, AssemblyLogsAnItemNotPlacedAndLeavesAnItemWithoutCompletedForm) {
    HomeRun run(data.Path());
    // Never added to the model, so the assembly cannot find it and must log an error with its key.
    // For that reason this test does not end with the check for an error-free log.
    game::BuildingItem stray;
    stray.BlueprintName = "Nothing";
    run.assistant->AssembleItem(stray);
    EXPECT_TRUE(run.game.log.Contains("Building item not found: " + stray.Key(), platform::LogLevel::Error));
    game::BuildingItem* chest = ItemAt(BuildingCell(11, 11, CellEdge::Left), 530);
    ASSERT_NE(chest, nullptr);
    const std::size_t drawn = run.assistant->DrawnItems().size();
    run.assistant->AssembleItem(*chest);
    // The same pointer must come back, which shows that the chest was neither removed nor replaced
    // by a new item at its place.
    EXPECT_EQ(ItemAt(BuildingCell(11, 11, CellEdge::Left), 530), chest) << "a chest has no completed form";
    EXPECT_EQ(run.assistant->DrawnItems().size(), drawn);
}

TEST_F(HomeBaseWavesRunTest, ARestartShowsTheRoofAndTheWallsARaidBroke) {
    // Shared by both runs, so the second can look up the places the first one built on. The walls
    // close cells 14 to 16 by 3 to 5, nine in all; the doors close 3 to 5 by 3 to 4, six in all.
    const std::vector<BuildingCell> walls = Ring(14, 3, 3, 3), doors = Ring(3, 3, 3, 2);
    {
        // The inner scope ends the first game before the second starts over the same folder.
        HomeRun run(data.Path());
        AddWalls(kWall, walls);
        AddWalls(kDoor, doors);
        // The roof over both rooms, drawn at once and taken down.
        run.assistant->BuildRoof();
        run.game.Engine().StepFrames(1);
        EXPECT_EQ(RoofNames().size(), 9u + 6u);
        std::vector<std::string> names = RoofNames();
        // The name gives the second index first: this is cell (15, 4), the middle of the wall
        // room. It touches none of the room's edges, and nothing follows the last underscore.
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), "roofShingle_4,15_")) << "the inner cell";
        run.assistant->HideRoof();
        EXPECT_FALSE(HomeObject("RoofRoot")->ActiveSelf());
        // This flag and the raider key below are left in the saved preferences for the next start
        // to act on.
        game::BuildingAssistant::SetRoofOn(true);
        game::PrefsStore::SetInt(game::BuildingAssistant::kRaiderWaveKey, 1);
    }
    HomeRun again(data.Path());
    // The default of -1 tells a key that was reset to 0 from one that is missing, so the start
    // must have handled the wave and stored the result.
    EXPECT_EQ(game::PrefsStore::GetInt(game::BuildingAssistant::kRaiderWaveKey, -1), 0);
    // The level-1 wall ring always loses its one candidate; the doors cannot be ruined.
    int broken = 0;
    for (const BuildingCell& place : walls) {
        game::BuildingItem* item = ItemAt(place);
        ASSERT_NE(item, nullptr) << place.Key();
        if (item->Durability > 0) continue;
        ++broken;
        game::BuildingController* controller = ControllerOf(*item);
        ASSERT_NE(controller, nullptr);
        EXPECT_TRUE(controller->DestroyedModel->ActiveSelf()) << "drawn as a ruin";
        // The log line has to name the very wall found broken, which ties the saved durability to
        // the raid instead of to some other damage.
        EXPECT_TRUE(again.game.log.Contains("raiders broke 1 walls: " + place.Key())) << place.Key();
    }
    EXPECT_EQ(broken, 1);
    for (const BuildingCell& place : doors) EXPECT_GT(ItemAt(place, kDoor)->Durability, 0) << place.Key();
    // The roof stands over the doors' room only now.
    const std::vector<std::string> names = RoofNames();
    EXPECT_TRUE(HomeObject("RoofRoot")->ActiveSelf());
    // One broken wall opens the 3 by 3 room, so its nine shingles are gone and only the six over
    // the doors' room remain.
    EXPECT_EQ(names.size(), 6u);
    again.game.Engine().StepFrames(1);
    for (const platform::Transform* child : HomeObject("RoofRoot")->GetTransform().Children()) {
        const auto* shingle = child->GetGameObject().GetComponent<game::RoofShingleController>();
        ASSERT_NE(shingle, nullptr);
        EXPECT_EQ(child->GetGameObject().Name(), game::RoofShingles::ShingleName(shingle->item));
        // Columns 3 to 5 belong to the doors' room, so a shingle left over the broken room at 14
        // to 16 would fail here.
        EXPECT_GE(shingle->item.cellI, 3);
        EXPECT_LE(shingle->item.cellI, 5);
        ASSERT_EQ(shingle->edges.size(), 4u);
        // The edge objects are indexed by the numeric value of CellEdge. Each must be active
        // exactly when the shingle's cellPositions lists that edge, so reordering the enum or the
        // edges breaks the match.
        for (std::size_t k = 0; k < 4; ++k) {
            const bool shown = std::find(shingle->item.cellPositions.begin(), shingle->item.cellPositions.end(),
                                         static_cast<CellEdge>(k)) != shingle->item.cellPositions.end();
            EXPECT_EQ(shingle->edges[k]->ActiveSelf(), shown) << child->GetGameObject().Name() << " edge " << k;
        }
    }
    gametest::ExpectNoErrors(again.game.log);
}

TEST_F(HomeBaseWavesRunTest, ARestartThirtyDaysAfterAPassedWaveStrikesTenTimes) {
    // Declared outside the first run's scope so that the durabilities outlive that game and can be
    // compared after the restart.
    std::vector<float> before;
    {
        HomeRun run(data.Path());
        ASSERT_TRUE(services::TimeService::HasTime());
        EXPECT_FALSE(game::PrefsStore::GetString(game::BuildingAssistant::kLastVisitKey).empty()) << "the visit is stamped";
        game::PrefsX::SetBool(game::BuildingAssistant::kZombieWavePassedKey, true);
        // Overwrites the stamp made by the first start, so the next one sees a last visit 30 days
        // back. Together with the passed flag above, this is what sets off the strikes.
        game::PrefsStore::SetString(game::BuildingAssistant::kLastVisitKey,
                                    services::TimeService::UtcNow().AddDays(-30).ToString());
        for (const auto& item : Model().Items()) before.push_back(item->Durability);
    }
    HomeRun again(data.Path());
    EXPECT_TRUE(again.game.log.Contains("a zombie wave struck the base 10 times"));
    // The default is true, so a missing key fails as well: the start must have written false, or
    // the same wave could strike again next time.
    EXPECT_FALSE(game::PrefsX::GetBool(game::BuildingAssistant::kZombieWavePassedKey, true));
    platform::DateTime stamped;
    ASSERT_TRUE(platform::DateTime::TryParse(game::PrefsStore::GetString(game::BuildingAssistant::kLastVisitKey), stamped));
    // 0.01 of a day is 14.4 minutes, wide enough for a slow start yet far from the 30 days written
    // before.
    EXPECT_LT(std::abs((services::TimeService::UtcNow() - stamped).TotalDays()), 0.01);
    // Ruined items stay in the model, so the count must not change. The comparison by index below
    // relies on this and on the items keeping their order across the restart.
    ASSERT_EQ(Model().CountItems(), static_cast<int>(before.size()));
    // Equality is allowed because a strike need not reach every item; what must not happen is that
    // one gains durability.
    for (std::size_t k = 0; k < before.size(); ++k) EXPECT_LE(Model().Items()[k]->Durability, before[k]) << k;
    gametest::ExpectNoErrors(again.game.log);
}

} // namespace
} // namespace buildingtest
