/*
 * Puts a real RewardsController between a test's own reward tables and recorders that stand in for
 * the game. Start loads the tables into the RewardProvider, adds the controller to an inactive
 * object, hands it the fakes, then activates it and runs one frame. Direct calls, bus events and
 * the rewarded callback all append to one list, fake.calls, so a test can check their order
 * against each other. Pack and Item build the table rows, and Take reads the list and empties it
 * between steps.
 */
#pragma once
// Fixtures of the rewards controller's tests: a framework core, the reward
// tables a test gives, the controller on its own host, and receivers that
// write down every call ("AddGold 7 Shop", "AddToBag 21 3 Shop", ...) beside
// the bus events a grant sends ("LootboxGrant 12 2", "AddPremium 10080",
// "Saved 4 x1 (Shop/Purchase) gold_pack_small") and every OnRewarded.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "framework/models/ModelManager.h"
#include "game/core/GameControllersHost.h"
#include "game/crafting/RewardProvider.h"
#include "game/items/ItemAmount.h"
#include "game/monetisation/rewards/RewardGrantEvents.h"
#include "game/monetisation/rewards/RewardReceivers.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "platform/engine/GameObject.h"
#include "tests/game/GameWorld.h"

namespace rewardstest {

using Calls = std::vector<std::string>;
using game::RewardActionType;

// Writes into a list it does not own; FakeReceivers, which holds both, keeps the list alive.
class FakeBattlePass : public game::IBattlePassRewards {
public:
    explicit FakeBattlePass(Calls& calls) : calls_(calls) {}
    void AddLevels(std::int32_t levels) override { calls_.push_back("AddLevels " + std::to_string(levels)); }
    void AddExperience(std::int32_t xp) override { calls_.push_back("AddExperience " + std::to_string(xp)); }
    void SetActivePremium() override { calls_.push_back("SetActivePremium"); }

private:
    Calls& calls_;
};

class FakeAds : public game::IAdsDisabler {
public:
    explicit FakeAds(Calls& calls) : calls_(calls) {}
    void DisableAds() override { calls_.push_back("DisableAds"); }

private:
    Calls& calls_;
};

// Its pass and ads members hold references to its own call list. A copied object's pass and ads
// would still write to the source's list, so pass it by reference or pointer.
class FakeReceivers : public game::IRewardReceivers {
public:
    Calls calls;
    // The transparent comparer lets FindItemId search with a string_view without building a
    // string.
    std::map<std::string, std::uint32_t, std::less<>> catalogue{{"wood", 21}, {"stone", 22}, {"bandage", 16}};
    // Units the bag still takes.
    std::uint32_t bagRoom = 1'000'000;
    // Set one to false to make the matching getter return null, as when the game has no battle
    // pass or no ads service registered.
    bool passRegistered = true, adsRegistered = true;
    FakeBattlePass pass{calls};
    FakeAds ads{calls};

    std::optional<std::uint32_t> FindItemId(std::string_view name) override {
        const auto found = catalogue.find(name);
        return found == catalogue.end() ? std::nullopt : std::optional<std::uint32_t>(found->second);
    }
    void AddGold(std::int32_t count, const std::string& source) override { Say("AddGold", count, source); }
    void AddReanimators(std::int32_t count, const std::string& source) override { Say("AddReanimators", count, source); }
    void AddProvisions(std::int32_t count) override { Say("AddProvisions", count); }
    void ExtendBoost(std::int32_t seconds) override { Say("ExtendBoost", seconds); }
    void AddEnergy(std::int32_t count, const std::string& source) override { Say("AddEnergy", count, source); }
    void ExtendInfiniteEnergy(std::int32_t seconds) override { Say("ExtendInfiniteEnergy", seconds); }
    // Records the count asked for, not the count taken. With bagRoom 2, a request for 3 writes
    // "AddToBag 21 3 Shop", returns 2 and leaves no room.
    std::uint32_t AddToBag(std::uint32_t itemId, std::uint32_t count, const std::string& source) override {
        const std::uint32_t taken = std::min(count, bagRoom);
        bagRoom -= taken;
        calls.push_back("AddToBag " + std::to_string(itemId) + " " + std::to_string(count) + " " + source);
        return taken;
    }
    void AddToMail(std::uint32_t itemId, std::int32_t count) override {
        calls.push_back("AddToMail " + std::to_string(itemId) + " " + std::to_string(count));
    }
    // All rows share the room: 21x3 and 22x4 need 7 units, so with bagRoom 5 the answer is false
    // although each row fits alone. Nothing is reserved by asking, and an empty list always fits.
    bool CanAddItems(const std::vector<game::ItemAmount>& rows) override {
        std::string text = "CanAddItems";
        std::uint64_t units = 0;
        for (const auto& row : rows) {
            text += " " + std::to_string(row.ItemId()) + "x" + std::to_string(row.Amount());
            units += row.Amount();
        }
        calls.push_back(text);
        return units <= bagRoom;
    }
    // Answers without a line in the call list, unlike CanAddItems, so tests that compare the list
    // do not see this question.
    bool CanAddItem(const game::ItemAmount& row) override { return row.Amount() <= bagRoom; }
    game::IBattlePassRewards* BattlePass() override { return passRegistered ? &pass : nullptr; }
    game::IAdsDisabler* AdsDisabler() override { return adsRegistered ? &ads : nullptr; }

    // Empties the list but keeps the list object, so the references held by the fakes and the
    // listener stay valid.
    Calls Take() { return std::exchange(calls, {}); }

private:
    // An empty source leaves no trailing space, so such a call reads the same as one that has no
    // source at all.
    void Say(const char* what, std::int32_t count, const std::string& source = "") {
        calls.push_back(std::string(what) + " " + std::to_string(count) + (source.empty() ? "" : " " + source));
    }
};

// Writes the bus events of a grant into the receivers' call list, so that
// their order with the calls shows.
class GrantListener : public platform::Object {
    HF_TYPE_BODY(GrantListener)
public:
    explicit GrantListener(Calls& calls) : calls_(calls) {}
    void OnLootbox(const game::LootboxGrant& e) {
        calls_.push_back("LootboxGrant " + std::to_string(e.LootboxId) + " " + std::to_string(e.Count));
    }
    void OnPremium(const game::AddPremiumEvent& e) { calls_.push_back("AddPremium " + std::to_string(e.Amount)); }
    void OnSaved(const game::RewardSavedEvent& e) {
        calls_.push_back("Saved " + std::to_string(e.RewardId) + " x" + std::to_string(e.Amount) + " (" + e.Source + ") " +
                         e.PurchaseId);
    }

private:
    Calls& calls_;
};
HF_TYPE(GrantListener, "Tests.Game.Rewards.GrantListener", HF_BASES(platform::Object))

inline game::RewardConfig Pack(std::int32_t id, game::RewardConfigType type = game::RewardConfigType::PACK) {
    game::RewardConfig row;
    row.RewardId = id;
    row.RewardType = type;
    return row;
}

// Arguments follow the order reward id, action, name, count; the two numbers have the same type,
// so swapping them would still compile.
inline game::RewardItem Item(std::int32_t reward, RewardActionType action, std::string name, std::int32_t count) {
    game::RewardItem row;
    row.RewardId = reward;
    row.ActionType = action;
    row.ItemName = std::move(name);
    row.Count = count;
    return row;
}

class RewardsWorld : public gametest::CoreWorld {
protected:
    // The listener is already constructed when this body runs, so it can be handed to the bus. It
    // hears events even in tests that swap the receivers.
    RewardsWorld() {
        Bus().Subscribe<game::LootboxGrant>(&listener, &GrantListener::OnLootbox);
        Bus().Subscribe<game::AddPremiumEvent>(&listener, &GrantListener::OnPremium);
        Bus().Subscribe<game::RewardSavedEvent>(&listener, &GrantListener::OnSaved);
    }

    // The controller over these tables, started by its host in the next frame.
    // With fakes the calls land in `fake`; without, in the game's receivers.
    game::RewardsController& Start(std::vector<game::RewardConfig> configs, std::vector<game::RewardItem> items,
                                   bool fakes = true) {
        // GetOrCreate returns the one provider of this core, so a second Start feeds new tables to
        // the same provider. Both tables go in before Initialize.
        auto& provider = Core().GetModelManager()->GetOrCreate<game::RewardProvider>();
        provider.InjectBalance(std::move(configs));
        provider.InjectBalance(std::move(items));
        provider.Initialize();
        rewardsObject = &platform::GameObject::Create("Rewards");
        // Kept inactive while the parts are added, so the controller already has its receivers
        // when it is started.
        rewardsObject->SetActive(false);
        rewardsObject->AddComponent<game::GameControllersHost>();
        controller = &rewardsObject->AddComponent<game::RewardsController>();
        if (fakes) controller->SetReceivers(&fake);
        rewardsObject->SetActive(true);
        Step();
        // Connected after the first frame, so rewards granted during start-up would leave no
        // OnRewarded line. A second Start replaces the earlier connection.
        rewarded = controller->ConnectRewarded(
            [this](const game::RewardConfig& config) { fake.calls.push_back("OnRewarded " + std::to_string(config.RewardId)); });
        return *controller;
    }

    // Declared before the listener, which binds to fake.calls; members are destroyed in reverse
    // order, so the list outlives its writers.
    FakeReceivers fake;
    GrantListener listener{fake.calls};
    // Null until Start runs; a test that plays a restart destroys this object itself and calls
    // Start again.
    platform::GameObject* rewardsObject = nullptr;
    game::RewardsController* controller = nullptr;
    platform::Connection rewarded;
};

} // namespace rewardstest
