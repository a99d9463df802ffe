// The rewards controller's two hot paths: the fit question of a twelve-item
// reward against a 40-slot bag (the timed reward view asks it every frame),
// and one request of Amount 100 of a ten-item pack (a thousand dispatches,
// into receivers that only count, so the controller's own cost shows).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/game/items/ShippedItems.h"
#include "game/crafting/RewardProvider.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace {

// Measures a RewardsController fed by a RewardProvider filled with hand-made rows. The small
// builders make those rows, and a reward's config and items are tied together by the same reward
// id. The fit benchmark asks its question against a real, partly filled bag registered with the
// item manager. The payout benchmark swaps the game's receivers for Counting and compares the
// number of calls with the number expected. Both inject their rows before Initialize and set the
// model before the first question or request.
game::RewardItem Row(std::int32_t reward, game::RewardActionType action, std::string name, std::int32_t count) {
    game::RewardItem row;
    row.RewardId = reward;
    row.ActionType = action;
    row.ItemName = std::move(name);
    row.Count = count;
    return row;
}

// The id has to match the RewardId of the item rows; both benchmarks use 1 for the two.
game::RewardConfig Config(std::int32_t id) {
    game::RewardConfig row;
    row.RewardId = id;
    return row;
}

void BM_CanAddRewardItemsTwelveItemsFortySlots(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    platform::Engine engine;
    bench::ShippedItems items;
    game::ItemCollectionBase bag;
    bag.collectionName = "Inventory";
    // The size is set before Awake: 40 slots, of which the loop below fills 28 and leaves 12.
    bag.InitialCollectionSize(40);
    bag.Awake();
    // 28 slots of full stone stacks: the twelve rows need the twelve free ones.
    for (std::uint32_t slot = 0; slot < 28; ++slot) {
        game::InventoryItemBase& stone = items.controller.InstantiateItemView(22u);
        // A stack below its maximum could still take more stone; full ones leave the empty slots
        // as the only room.
        stone.CurrentStackSize(stone.MaxStackSize());
        bag.SetItem(slot, &stone);
    }
    items.manager.AddLootCollection(bag);
    const char* names[] = {"wood",   "nails",      "bandage",  "canned_beans", "water_bottle", "first_aid_kit",
                           "apple",  "rope",       "cloth",    "iron_ore",     "copper_ore",   "charcoal"};
    std::vector<game::RewardItem> rows;
    // Twelve different items of three pieces each, so no row can join another's stack and each
    // needs a slot of its own.
    for (const char* name : names) rows.push_back(Row(1, game::RewardActionType::ADD_ITEM_TO_INVENTORY, name, 3));
    game::RewardProvider provider;
    provider.InjectBalance(std::vector<game::RewardConfig>{Config(1)});
    provider.InjectBalance(std::move(rows));
    provider.Initialize();
    auto& rewards = platform::GameObject::Create("Rewards").AddComponent<game::RewardsController>();
    rewards.SetModel(&provider);
    // Asked once before timing, so that a wrong set-up is reported and not measured as a quick
    // "no". After an error the timed loop runs zero times, and control still reaches the clean-up
    // below, which is why there is no return.
    if (!rewards.CanAddRewardItems(1)) state.SkipWithError("the reward should fit");
    for (auto _ : state) benchmark::DoNotOptimize(rewards.CanAddRewardItems(1));
    // The bag is declared after items and so is destroyed first; it is taken off the manager's
    // list while it still exists.
    items.manager.RemoveLootCollection(bag);
    bag.Clear(false);
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_CanAddRewardItemsTwelveItemsFortySlots)->Unit(benchmark::kMicrosecond);

// Receivers that count and take everything.
class Counting final : public game::IRewardReceivers {
public:
    // Grows by one per paying call, whatever the amount. The lookup and the fit questions leave it
    // alone, so it can be compared with the number of items paid.
    std::int64_t calls = 0;
    // Knows a single name, which is why the ten rows of the pack are all called "wood", including
    // those that pay gold or energy.
    std::optional<std::uint32_t> FindItemId(std::string_view name) override {
        return name == "wood" ? std::optional<std::uint32_t>(21u) : std::nullopt;
    }
    void AddGold(std::int32_t, const std::string&) override { ++calls; }
    void AddReanimators(std::int32_t, const std::string&) override { ++calls; }
    void AddProvisions(std::int32_t) override { ++calls; }
    void ExtendBoost(std::int32_t) override { ++calls; }
    void AddEnergy(std::int32_t, const std::string&) override { ++calls; }
    void ExtendInfiniteEnergy(std::int32_t) override { ++calls; }
    // The result is the number taken; returning the full count reports that nothing was left over.
    std::uint32_t AddToBag(std::uint32_t, std::uint32_t count, const std::string&) override {
        ++calls;
        return count;
    }
    void AddToMail(std::uint32_t, std::int32_t) override { ++calls; }
    bool CanAddItems(const std::vector<game::ItemAmount>&) override { return true; }
    bool CanAddItem(const game::ItemAmount&) override { return true; }
    // Null stands for no battle pass, and the next method does the same for ads; the pack below
    // has no row for either.
    game::IBattlePassRewards* BattlePass() override { return nullptr; }
    game::IAdsDisabler* AdsDisabler() override { return nullptr; }
};

void BM_RequestOfAmount100TenItemPack(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    platform::Engine engine;
    using A = game::RewardActionType;
    game::RewardProvider provider;
    provider.InjectBalance(std::vector<game::RewardConfig>{Config(1)});
    // Ten rows over eight action types: inventory items and gold come twice, so one request passes
    // through many of the payout branches.
    provider.InjectBalance(std::vector<game::RewardItem>{
        Row(1, A::ADD_ITEM_TO_INVENTORY, "wood", 2), Row(1, A::ADD_ITEM, "wood", 1), Row(1, A::ADD_GOLD, "wood", 10),
        Row(1, A::ADD_ENERGY, "wood", 5), Row(1, A::ADD_EXP_TIME, "wood", 60), Row(1, A::ADD_ENERGY_TIME, "wood", 60),
        Row(1, A::ADD_REVIVAL_KIT, "wood", 1), Row(1, A::ADD_PROVISION, "wood", 2),
        Row(1, A::ADD_ITEM_TO_INVENTORY, "wood", 3), Row(1, A::ADD_GOLD, "wood", 5)});
    provider.Initialize();
    Counting receivers;
    auto& rewards = platform::GameObject::Create("Rewards").AddComponent<game::RewardsController>();
    rewards.SetModel(&provider);
    rewards.SetReceivers(&receivers);
    const game::RewardEvent request(1, 100, "Bench");
    for (auto _ : state) rewards.OnReward(request);
    // Ten rows times an amount of 100 make 1000 calls per request, so 50 iterations must give
    // 50,000. A dropped item or one paid twice breaks the equality. The cast comes before the
    // multiplication, which is then done in 64 bits.
    if (receivers.calls != static_cast<std::int64_t>(state.iterations()) * 1000) state.SkipWithError("not every item was paid");
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_RequestOfAmount100TenItemPack)->Unit(benchmark::kMicrosecond);

} // namespace
