// The companion's quest chain after every item grant: OnItemAdded, which
// counts the item quests and then recounts every agreed collect quest from the
// player's bags. The booted game at home, its chain given 200 quests (half of
// them agreed collect quests of two targets, the rest pickup and craft quests)
// and the bag filled slot by slot with wood and stone.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/game/BenchGame.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemAmount.h"
#include "game/locations/quests/MiaQuests.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace {

constexpr std::uint32_t kWood = 21;
constexpr std::uint32_t kStone = 22;

game::MiaQuest BenchQuest(int i) {
    game::MiaQuest quest;
    quest.index = 1000 + i;
    const int kind = i % 4;
    quest.type = kind < 2 ? game::MiaQuestType::ItemsInInventory
                          : (kind == 2 ? game::MiaQuestType::Pickup : game::MiaQuestType::Craft);
    quest.status = kind == 3 ? game::MiaQuestStatus::None : game::MiaQuestStatus::Agree;
    game::ItemMiaQuest wood;
    wood.itemId = static_cast<std::int32_t>(kWood);
    wood.count = 1000000;
    game::ItemMiaQuest stone = wood;
    stone.itemId = static_cast<std::int32_t>(kStone);
    quest.items = std::vector<game::ItemMiaQuest>{wood, stone};
    return quest;
}

void BM_OnItemAddedWith200Quests(benchmark::State& state) {
    benchgame::BenchGame game;
    game.Engine().StepFrames(60);
    platform::SceneManager::LoadScene("HomeLocation");
    game.Engine().RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation" && game::MiaQuests::Instance(); },
        600);
    game::MiaQuests* chain = game::MiaQuests::Instance();
    game::InventoryManager* inventory = game::InventoryManager::Current();
    if (!chain || !inventory) {
        state.SkipWithError("no chain or inventory at home");
        return;
    }
    chain->quests.clear();
    for (int i = 0; i < 200; ++i) chain->quests.push_back(BenchQuest(i));
    // Up to 40 slots of wood and stone, as many as the bags take.
    int units = 0;
    for (int slot = 0; slot < 40 * 10 && inventory->CanAddItem(game::ItemAmount(slot % 2 ? kStone : kWood, 1)); ++slot) {
        inventory->AddItem(game::ItemAmount(slot % 2 ? kStone : kWood, 1), "Bench");
        ++units;
    }
    for (auto _ : state) {
        chain->OnItemAdded(kWood, 1);
        benchmark::DoNotOptimize(chain->quests.front().countFact);
    }
    state.counters["units"] = units;
}
BENCHMARK(BM_OnItemAddedWith200Quests)->Unit(benchmark::kMicrosecond);

} // namespace
