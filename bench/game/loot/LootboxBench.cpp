#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/loot/lootbox/LootboxAssetController.h"
#include "game/loot/lootbox/LootboxItemView.h"
#include "game/loot/lootbox/LootboxModel.h"
#include "platform/assets/Sprite.h"
#include "platform/codec/Json.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/lootbox/LootboxRewardsView.h"
#include "tests/SourcePaths.h"

namespace {

platform::EngineOptions Options(const char* folder) {
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / folder;
    return options;
}

game::RewardItem Row(std::int32_t box, int i) {
    game::RewardItem row;
    row.RewardId = box;
    row.ItemName = "item_" + std::to_string(i);
    row.Count = 1 + i % 3;
    row.Chance = static_cast<float>(1 + i);
    row.Rare = static_cast<game::RewardRarity>(i % 5);
    row.ActionType = game::RewardActionType::ADD_ITEM_TO_INVENTORY;
    return row;
}

// Opening 1,000 boxes of a 14-item box at once: the spend, 1,000 weighted
// picks over the 14 items and the appended items (the model has no state
// manager here, so nothing is written).
void BM_LootboxOpen1000Of14ItemBox(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    platform::Engine engine(Options("hollowfield-lootbox-bench"));
    game::RewardConfig box;
    box.RewardId = 103;
    box.RewardType = game::RewardConfigType::LOOTBOX;
    std::vector<game::RewardItem> items;
    for (int i = 0; i < 14; ++i) items.push_back(Row(103, i));
    auto& model = platform::GameObject::Create("Lootboxes").AddComponent<game::LootboxModel>();
    model.InjectBalance(std::vector<game::RewardConfig>{box});
    model.InjectBalance(items);
    model.Build();
    std::vector<game::LootboxItem> won;
    won.reserve(1000);
    for (auto _ : state) {
        model.AddLootbox(103, 1000);
        won.clear();
        model.OpenLootboxes(103, 1000, won);
        benchmark::DoNotOptimize(won.data());
    }
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_LootboxOpen1000Of14ItemBox)->Unit(benchmark::kMicrosecond);

// A rewards view of 40 items built from the pools: after the first round
// every cell is reused (taken, filled with icon, badge, count and colours,
// placed, and given back by the next round's clear).
void BM_LootboxRewardsView40CellsFromThePools(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    platform::Engine engine(Options("hollowfield-lootbox-view-bench"));
    std::vector<std::unique_ptr<platform::Sprite>> sprites;
    auto sprite = [&](const std::string& name) {
        sprites.push_back(std::make_unique<platform::Sprite>(name, platform::Vector2{64, 64}));
        return sprites.back().get();
    };
    auto& assetsObject = platform::GameObject::Create("LootboxAssets");
    auto& assets = assetsObject.AddComponent<game::LootboxAssetController>();
    for (const char* rare : {"Grey", "Green", "Blue", "Purple", "Red"}) {
        assets.raritySprites.push_back(sprite(rare));
        assets.rareColors.push_back({rare, {1, 0, 0, 1}, sprite(std::string("light_") + rare), {1, 1, 0, 1}});
    }
    std::vector<game::LootboxItem> items;
    for (int i = 0; i < 40; ++i) {
        items.emplace_back(Row(1, i));
        assets.itemIcons.push_back(sprite(items.back().ItemName()));
    }
    auto& cellObject = platform::GameObject::Create("LootboxItemView");
    cellObject.SetActive(false);
    cellObject.GetTransform().SetParent(&assetsObject.GetTransform());
    auto& cell = cellObject.AddComponent<game::LootboxItemView>();
    cell.button = &cellObject.AddComponent<platform::Button>();
    for (auto* part : {&cell.icon, &cell.rare, &cell.frame, &cell.light}) {
        auto& child = platform::GameObject::Create("Part");
        child.GetTransform().SetParent(&cellObject.GetTransform());
        *part = &child.AddComponent<platform::Image>();
    }
    auto& countObject = platform::GameObject::Create("Count");
    countObject.GetTransform().SetParent(&cellObject.GetTransform());
    cell.count = &countObject.AddComponent<platform::Text>();
    assets.cellTemplates.emplace_back(&cell);

    auto& viewObject = platform::GameObject::Create("Rewards");
    auto& content = platform::GameObject::Create("Content");
    content.GetTransform().SetParent(&viewObject.GetTransform());
    auto& view = viewObject.AddComponent<game::lootbox::LootboxRewardsView>();
    view.content = &content.GetTransform();
    view.framework::IControllerHandler<game::LootboxAssetController>::SetController(&assets);
    view.Initialize(items, 1);  // the pool's first round makes the cells
    for (auto _ : state) {
        view.Initialize(items, 1);
        benchmark::DoNotOptimize(view.ShownCellCount());
    }
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_LootboxRewardsView40CellsFromThePools)->Unit(benchmark::kMicrosecond);

}  // namespace
