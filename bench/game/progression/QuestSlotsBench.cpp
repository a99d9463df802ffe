// The quest slots' two scans: placing the items of 20 running deliveries
// among 300 boxes of a scene, and a creature's death counted against running
// raider jobs with 100 living creatures about.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/game/BenchGame.h"
#include "game/locations/root/LocationSettings.h"
#include "game/loot/BoxTrigger.h"
#include "game/progression/quests/slots/Quest.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"

namespace {

// The booted game at home, where the quest slots live.
game::Quest* AtHome(benchgame::BenchGame& game) {
    game.Engine().RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation" && game::Quest::Instance(); }, 900);
    return game::Quest::Instance();
}

// One iteration places the items of every running delivery into empty boxes.
void BM_PlaceItemsOfTwentySlotsAmongThreeHundredBoxes(benchmark::State& state) {
    benchgame::BenchGame game;
    game::Quest* quest = AtHome(game);
    if (!game.Booted() || !quest) {
        state.SkipWithError("no quest slots at home");
        return;
    }
    std::vector<game::BoxTrigger*> boxes;
    for (int i = 0; i < 300; ++i)
        boxes.push_back(&platform::GameObject::Create("QuestBox").AddComponent<game::BoxTrigger>());
    for (int i = 0; i < game::Quest::kAdventurerSlots; ++i) quest->StartQuest(i);
    quest->SetCurrentPlace("AbandonedLaboratory", game::Difficulty::None);
    for (auto _ : state) {
        quest->PlaceQuestItems();
        state.PauseTiming();
        for (game::BoxTrigger* box : boxes) box->DestroyItems();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlaceItemsOfTwentySlotsAmongThreeHundredBoxes)->Unit(benchmark::kMicrosecond);

// One iteration is one death heard by the slots: every raider job runs, the
// clear-the-location ones counting the living creatures of the scene.
void BM_EnemyKilledWithAHundredLivingEnemies(benchmark::State& state) {
    benchgame::BenchGame game;
    game::Quest* quest = AtHome(game);
    const auto* walker = platform::Resources::Load<platform::Prefab>("Walker");
    if (!game.Booted() || !quest || !walker || !game::LocationSettings::Instance()) {
        state.SkipWithError("no quest slots, walkers or location at home");
        return;
    }
    for (int i = 0; i < 100; ++i) platform::Instantiate(*walker);
    game.Engine().StepFrames(2);
    quest->SetCurrentPlace("AbandonedLaboratory", game::Difficulty::None);
    for (int i = game::Quest::kAdventurerSlots; i < static_cast<int>(quest->Slots().size()); ++i)
        if (quest->Slot(i)->type != game::QuestSlotType::Kill_Flush) quest->StartQuest(i);
    state.counters["enemies"] = static_cast<double>(game::LocationSettings::Instance()->Enemies().size());
    for (auto _ : state) quest->OnEnemyKilled("Walker");
}
BENCHMARK(BM_EnemyKilledWithAHundredLivingEnemies)->Unit(benchmark::kMicrosecond);

} // namespace
