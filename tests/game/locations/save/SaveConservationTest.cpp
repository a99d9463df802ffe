// Nothing is lost or changed between a save and a restore: random containers
// (empty cells, locked loot, boxes made at run time) come back item for item,
// each in its cell, and saving again gives the same text.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "game/core/manager/GameManagerSceneController.h"
#include "tests/game/locations/save/SaveWorld.h"

namespace savetest {
namespace {

using game::SaveItem;

class SaveConservationTest : public SaveWorld {};

struct Contents {
    std::vector<SaveItem> held;
    std::vector<SaveItem> hackHeld;
    std::int32_t hackCells = 0;
    bool dynamic = false;
    bool operator==(const Contents&) const = default;
};

TEST_F(SaveConservationTest, EveryItemReturnsToItsCell) {
    std::mt19937 random(31);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    auto fill = [&](std::int32_t cells) {
        std::vector<SaveItem> items;
        for (std::int32_t cell = 0; cell < cells; ++cell)
            if (pick(0, 2) != 0)  // about a third of the cells stay empty
                items.push_back({static_cast<std::uint32_t>(pick(1, 500)), static_cast<std::uint32_t>(pick(1, 99)),
                                 pick(-1, 100), pick(0, 3), cell});
        return items;
    };
    platform::GameObject& dynTemplate = Template("BoxDyn", "Resource");
    dynTemplate.AddComponent<FakeBox>();

    std::map<std::string, Contents> before;
    for (int n = 1; n <= 40; ++n) {
        const bool dynamic = pick(0, 3) == 0;
        const std::string name = (dynamic ? "BoxDyn" : "Box_") + std::to_string(n);
        FakeBox& box = Box(name, fill(pick(1, 12)), {static_cast<float>(pick(-50, 50)), 0, static_cast<float>(n)});
        box.cells = 12;
        box.dynamic = dynamic;
        if (dynamic) {
            // Spawned at run time, under the game manager's object for the tag.
            box.GetGameObject().SetName("BoxDyn");
            box.GetTransform().SetParent(game::GameManagerSceneController::FindTaggedTransform("Resource"));
        }
        if (pick(0, 1)) {
            box.hackCells = pick(1, 6);
            box.hackHeld = fill(box.hackCells);
        }
        if (box.held.empty() && box.hackHeld.empty()) box.held.push_back({7, 1, 0, 0, 11});
        before[name] = {box.held, box.hackHeld, box.hackCells, dynamic};
    }
    StartSaves().SaveLocation();
    const std::string saved = Stored();

    // The next visit: the scene's own boxes hold something else, the run-time ones are gone.
    for (FakeBox* box : All<FakeBox>()) {
        if (box->dynamic)
            platform::Destroy(box->GetGameObject());
        else
            box->held = {{1, 1, 0, 0, 0}};
    }
    for (auto* saves : All<game::LocationSaveManager>()) platform::Destroy(saves->GetGameObject());
    Manager().Map().SetIsNewSave(false);
    Step();
    StartSaves([&](game::LocationSaveManager&) { access->chests.emplace_back(&dynTemplate); });

    std::map<std::string, Contents> after;
    for (FakeBox* box : All<FakeBox>()) after[box->uniqueName] = {box->held, box->hackHeld, box->hackCells, box->dynamic};
    EXPECT_EQ(after, before);
    game::LocationSaveManager::Instance()->SaveLocation();
    EXPECT_EQ(Stored(), saved);
}

} // namespace
} // namespace savetest
