#pragma once
// The one place where a reward becomes the player's things. Every reward
// request on the bus (RewardEvent: reward id, amount, source) and every direct
// call ends here; a reward config is either a pack of reward items, each paid
// by its action to the receiver it names (RewardReceivers.h), or a loot box,
// handed on as one LootboxGrant. The controller keeps no saved state of its
// own: every receiver saves itself.
//
// A request pays the config Amount times, item by item in table order (all
// repetitions of one item before the next) and then raises OnRewarded with the
// config; a loot box, a request for an id no config has and a request of less
// than one raise nothing (the latter two are logged). The direct grants
// (GrantReward, GrantRewardById, AddRewardItem) never raise OnRewarded.
//
// Faults of the rows are not left to the grant: when the controller starts,
// every reward item row is checked and each refused row logged with table,
// row and field; at grant time a refused item is logged with reward id and
// item and skipped, and the rest of the config is still paid. Units of an
// ADD_ITEM_TO_INVENTORY item the bag cannot take go to the mail, logged.
//
// A request that names a store product (RewardEvent::PurchaseId) is saved at
// once: the controller asks for a save point (SaveRequestedEvent) right after
// granting it and, once the save point has run, publishes RewardSavedEvent
// for it. Without a save point answering, the request is kept and the save is
// asked again every frame until one answers.
//
// Main thread only; the bus calls the handler inside the publisher's call, so
// a request published from an OnRewarded listener is paid whole before the
// outer request's remaining listeners run.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/crafting/RewardProvider.h"
#include "game/crafting/RewardViewCollectionAsset.h"
#include "game/loot/lootbox/ILootboxRewards.h"
#include "game/monetisation/rewards/RewardReceivers.h"
#include "game/monetisation/shop/ShopEvents.h"
#include "game/progression/rewards/IRewardIdGrants.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

struct BeforeSaveEvent;

class RewardsController : public framework::SceneController<RewardProvider>,
                          public ILootboxRewards,
                          public IRewardIdGrants {
    HF_TYPE_BODY(RewardsController)
public:
    using RewardedListener = platform::Event<const RewardConfig&>::DelegateType;
    static constexpr const char* kTag = "[RewardsController]";

    RewardsController();
    ~RewardsController() override;

    // Scene setting: the reward cell settings, handed to the catalogue when injected.
    platform::WeakRef<RewardViewCollectionAsset> rewardAssets;

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    // Checks the reward item table.
    void Initialize() override;
    // Asks again for the save of store grants no save point has answered yet.
    void Update() override;

    // Grants the config once; raises nothing.
    void GrantReward(const RewardConfig& rewardConfig, const std::string& source);
    // Grants the config of the id once; raises nothing. An id no config has is logged.
    void GrantRewardById(std::int32_t rewardId, const std::string& source) override;
    // Grants one reward item once.
    void AddRewardItem(const RewardItem& rewardItem, const std::string& source) override;
    // The per-item dispatch by action; false (logged) when the item is refused.
    bool AddItem(const RewardItem& rewardItem, const std::string& source);

    // Whether every ADD_ITEM_TO_INVENTORY item of the reward fits the bag
    // together (other actions are not asked); a reward without such items is true.
    bool CanAddRewardItems(std::int32_t rewardId);
    // True for any action but ADD_ITEM_TO_INVENTORY; else whether it fits the bag.
    bool CanAddRewardItem(const RewardItem& rewardItem);
    bool HasReward(std::int32_t rewardId) const override;

    void AddRewardGranted(RewardedListener listener) { onRewarded_.Add(std::move(listener)); }
    void RemoveRewardGranted(const RewardedListener& listener) { onRewarded_.Remove(listener); }
    // Lambda listeners, for code that does not unsubscribe by delegate.
    [[nodiscard]] platform::Connection ConnectRewarded(std::function<void(const RewardConfig&)> listener) {
        return onRewarded_.Connect(std::move(listener));
    }

    void OnReward(const RewardEvent& event);

    // Replaces the game's receivers (tests); null restores them. The
    // receivers outlive their use here.
    void SetReceivers(IRewardReceivers* receivers) { receivers_ = receivers ? receivers : &gameReceivers_; }
    // Store grants granted but not yet saved.
    std::size_t UnsavedStoreGrants() const { return unsaved_.size(); }

private:
    // Pays the config amount times; the items paid from, or none for a loot box.
    std::optional<std::vector<RewardItem>> Grant(const RewardConfig& config, std::int32_t amount,
                                                 const std::string& source);
    void PayToBag(const RewardItem& item, std::uint32_t itemId, const std::string& source);
    void SaveStoreGrants();
    void OnBeforeSave(const BeforeSaveEvent& event);

    GameRewardReceivers gameReceivers_;
    IRewardReceivers* receivers_ = &gameReceivers_;
    platform::Event<const RewardConfig&> onRewarded_{platform::EventErrorPolicy::LogAndContinue};
    std::vector<RewardEvent> unsaved_;
    std::uint64_t savePointsSeen_ = 0;
    bool unsavedReported_ = false;
    bool subscribed_ = false;
};
HF_TYPE(RewardsController, "Scripts.Rewards.RewardsController",
        HF_BASES(framework::SceneController<RewardProvider>), .module = "Game")
HF_RECORD(RewardsController, rewardAssets)

} // namespace game
