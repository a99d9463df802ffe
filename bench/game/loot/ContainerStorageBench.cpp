/*
 * Times how long a set of storages takes to write out its contents. Setup fills chests through
 * their box and stations through two item collections, and ties each to a ContainerStorage under a
 * name of its own; the loop then does nothing but call Save on them in turn. The benchmark owns
 * the collections and hands out raw pointers to them, so they have to outlive the last Save.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/game/items/ShippedItems.h"
#include "game/crafting/ContainerStorage.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "tests/SourcePaths.h"

namespace {

constexpr std::uint32_t kWood = 21;
constexpr std::uint32_t kBeans = 5;

std::unique_ptr<game::ItemCollectionBase> StationSlots(game::ItemController& items, const std::string& name) {
    auto collection = std::make_unique<game::ItemCollectionBase>();
    collection->collectionName = name;
    // The collection is not added to any game object, so Awake is called by hand, after the name
    // and size are set.
    collection->InitialCollectionSize(9);
    collection->Awake();
    // Slots 0, 2, 4, 6 and 8 get stacks of 1, 3, 5, 7 and 9; the four between stay empty.
    for (std::uint32_t slot = 0; slot < 9; slot += 2) {
        game::InventoryItemBase& item = items.InstantiateItemView(kWood);
        item.CurrentStackSize(slot + 1);
        collection->SetItem(slot, &item);
    }
    return collection;
}

// A save point of a full home base: 40 chests of 25 cells, every other cell
// holding a stack, and 10 stations with nine-slot item and reward collections,
// each storage writing its texts as the save point's listeners do. One
// iteration is one save point.
void BM_SavePointFortyChestsTenStations(benchmark::State& state) {
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    platform::Engine engine(std::move(options));
    // Keeps messages below warning level from adding to the timed saves.
    platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
    bench::ShippedItems items;
    std::vector<game::ContainerStorage*> storages;
    std::vector<std::unique_ptr<game::ItemCollectionBase>> collections;
    for (int i = 0; i < 40; ++i) {
        auto& go = platform::GameObject::Create("Chest");
        auto& box = go.AddComponent<game::BoxTrigger>();
        box.uniqueName = "Chest " + std::to_string(1'700'000'000 + i);
        auto& storage = go.AddComponent<game::ContainerStorage>();
        storage.BindBox(box.uniqueName);
        game::ItemCells cells(25);
        // Of 25 cells, 13 are filled: the seven divisible by 4 with beans, the other six with
        // wood. Stack sizes run from 1 to 9 and wrap, so cell 8 holds 9 and cell 10 holds 2.
        for (std::size_t cell = 0; cell < cells.size(); cell += 2) {
            game::InventoryItemBase& item = items.controller.InstantiateItemView(cell % 4 ? kWood : kBeans);
            item.CurrentStackSize(static_cast<std::uint32_t>(cell % 9 + 1));
            cells[cell] = &item;
        }
        box.SetItems(std::move(cells));
        storages.push_back(&storage);
    }
    for (int i = 0; i < 10; ++i) {
        const std::string name = "Station " + std::to_string(i);
        auto& storage = platform::GameObject::Create(name).AddComponent<game::ContainerStorage>();
        collections.push_back(StationSlots(items.controller, name + game::ContainerStorage::kItems));
        collections.push_back(StationSlots(items.controller, name + game::ContainerStorage::kRewardItems));
        // The item slots were pushed just before the reward slots, so they are second from the
        // end. Growth of the vector moves the owning pointers but not the collections, so
        // addresses bound earlier stay valid.
        storage.Bind(name, {{game::ContainerStorage::kItems, collections[collections.size() - 2].get()},
                            {game::ContainerStorage::kRewardItems, collections.back().get()}});
        storages.push_back(&storage);
    }
    for (auto _ : state) {
        for (game::ContainerStorage* storage : storages) storage->Save();
        // Makes the compiler treat the memory written by the saves as observed, so the work is not
        // dropped.
        benchmark::ClobberMemory();
    }
    state.counters["storages"] = static_cast<double>(storages.size());
    // No frame is stepped after this, so the chests are destroyed at once, while the engine and
    // the items are still alive.
    for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true))
        platform::DestroyImmediate(box->GetGameObject());
    collections.clear();
}
BENCHMARK(BM_SavePointFortyChestsTenStations)->Unit(benchmark::kMicrosecond);

} // namespace
