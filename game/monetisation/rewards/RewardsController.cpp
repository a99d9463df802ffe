/*
 * Pays out rewards. A RewardEvent from the bus is validated in OnReward, its config is resolved
 * through the model, and Grant either publishes a loot box or passes the reward's items one by one
 * to AddItem, which checks the row and dispatches it by action to a receiver or a bus event.
 * Events that carry a PurchaseId are also queued in unsaved_ until a save point has run, and only
 * then announced with RewardSavedEvent. OnBeforeSave counts the save points, and Update retries
 * the save for as long as the queue is not empty.
 */
#include "game/monetisation/rewards/RewardsController.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "framework/events/EventManager.h"
#include "game/core/events/SaveEvents.h"
#include "game/items/ItemAmount.h"
#include "game/monetisation/rewards/RewardGrantEvents.h"
#include "game/monetisation/rewards/RewardItemCheck.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

std::string Tagged(const std::string& text) { return std::string(RewardsController::kTag) + " " + text; }

std::string Describe(const RewardEvent& event) {
    return "reward " + std::to_string(event.RewardId) + " x" + std::to_string(event.Amount) + " (" + event.Source + ")";
}

// The whole text as a 32-bit decimal number; none for anything else (signs
// other than a leading minus, spaces, trailing text, out of range).
std::optional<std::int32_t> ParseLootboxId(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so success alone is not enough:
    // "12a" reads 12 but leaves the end unreached and gives none.
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

} // namespace

RewardsController::RewardsController() = default;
RewardsController::~RewardsController() = default;

void RewardsController::Inject() {
    framework::SceneController<RewardProvider>::Inject();
    // The battle pass and ad switch are looked up in this registry on each use; without it both
    // lookups answer null.
    gameReceivers_.SetControllers(GetControllersManager());
    if (RewardProvider* rewards = GetModel())
        if (const RewardViewCollectionAsset* assets = rewardAssets.Get()) rewards->SetAssets(assets->Collection);
}

void RewardsController::Subscribe() {
    framework::SceneController<RewardProvider>::Subscribe();
    // Both handlers share one flag, so they are added and removed together and a repeated call
    // adds neither twice. Without a bus the flag stays false and a later call can still subscribe.
    if (framework::EventManager* bus = GetEventManager(); bus && !subscribed_) {
        bus->Subscribe<RewardEvent>(this, &RewardsController::OnReward);
        bus->Subscribe<BeforeSaveEvent>(this, &RewardsController::OnBeforeSave);
        subscribed_ = true;
    }
}

void RewardsController::Unsubscribe() {
    if (framework::EventManager* bus = GetEventManager(); bus && subscribed_) {
        bus->Unsubscribe<RewardEvent>(this, &RewardsController::OnReward);
        bus->Unsubscribe<BeforeSaveEvent>(this, &RewardsController::OnBeforeSave);
    }
    subscribed_ = false;
    framework::SceneController<RewardProvider>::Unsubscribe();
}

void RewardsController::Initialize() {
    framework::SceneController<RewardProvider>::Initialize();
    const RewardProvider* rewards = GetModel();
    if (!rewards) return;
    // This pass only reports. The rows stay in the model, and AddItem refuses them again when they
    // come to be paid.
    for (const CraftingContentProblem& problem : CheckRewardItems(rewards->RewardItems(), *receivers_))
        platform::Log::Error(Tagged(problem.ToString() + "; the row is refused"), this);
}

void RewardsController::Update() {
    // Tries again every frame while a store grant waits for a save point, so a purchase made
    // before one can answer is confirmed later.
    if (!unsaved_.empty()) SaveStoreGrants();
}

// Callers test the id here before GetPivot, so that an unknown id, or a missing model, is refused
// and never looked up.
bool RewardsController::HasReward(std::int32_t rewardId) const {
    const RewardProvider* rewards = GetModel();
    if (!rewards) return false;
    for (const RewardConfig& config : rewards->RewardConfigs())
        if (config.RewardId == rewardId) return true;
    return false;
}

void RewardsController::OnReward(const RewardEvent& event) {
    platform::Log::Info(Tagged("Reward " + std::to_string(event.RewardId) + " x" + std::to_string(event.Amount) + " (" +
                               event.Source + ")"),
                        this);
    // An amount of 0 or less would pay no item but could still reach the save queue and be
    // announced as a paid purchase, so it is turned away first.
    if (event.Amount < 1) {
        platform::Log::Error(Tagged("Refused " + Describe(event) + ": the amount is below 1; nothing is granted"), this);
        return;
    }
    if (!HasReward(event.RewardId)) {
        platform::Log::Error(Tagged("Refused " + Describe(event) + ": no reward config has the id; nothing is granted"),
                             this);
        return;
    }
    // HasReward has just returned true, so the model is not null here. The config is held by value
    // because paying the reward may change the model.
    const RewardConfig config = GetModel()->GetPivot(event.RewardId);
    const std::optional<std::vector<RewardItem>> items = Grant(config, event.Amount, event.Source);
    // Queued after the grant, so that the save point asked for next includes what was paid. Events
    // without a product wait for the game's ordinary saves.
    if (!event.PurchaseId.empty()) {
        unsaved_.push_back(event);
        SaveStoreGrants();
    }
    // A loot box yields no item list, so onRewarded_ is not raised for it; an empty list still
    // raises it.
    if (items) onRewarded_.Invoke(config);
}

// Pays the reward once. Unlike OnReward, the direct calls neither raise onRewarded_ nor queue
// anything for a save.
void RewardsController::GrantReward(const RewardConfig& rewardConfig, const std::string& source) {
    Grant(rewardConfig, 1, source);
}

void RewardsController::GrantRewardById(std::int32_t rewardId, const std::string& source) {
    if (!HasReward(rewardId)) {
        platform::Log::Error(Tagged("Reward " + std::to_string(rewardId) + " from " + source +
                                    " is not granted: no reward config has the id"),
                             this);
        return;
    }
    Grant(GetModel()->GetPivot(rewardId), 1, source);
}

void RewardsController::AddRewardItem(const RewardItem& rewardItem, const std::string& source) {
    AddItem(rewardItem, source);
}

std::optional<std::vector<RewardItem>> RewardsController::Grant(const RewardConfig& config, std::int32_t amount,
                                                                const std::string& source) {
    if (config.RewardType == RewardConfigType::LOOTBOX) {
        // Here the reward's own id names the loot box; an ADD_LOOTBOX item instead carries the id
        // as text in its ItemName.
        if (framework::EventManager* bus = GetEventManager()) bus->Publish(LootboxGrant(config.RewardId, amount));
        return std::nullopt;
    }
    const RewardProvider* rewards = GetModel();
    // A copy: a receiver may replace the reward's entity while it is paid.
    std::vector<RewardItem> items = rewards ? rewards->GetRewardItems(config.RewardId) : std::vector<RewardItem>{};
    for (const RewardItem& item : items)
        for (std::int32_t i = 0; i < amount; ++i) AddItem(item, source);
    return items;
}

// Returns false for a row that was refused and true once it has been dispatched; true does not say
// that a receiver was there to take it.
bool RewardsController::AddItem(const RewardItem& rewardItem, const std::string& source) {
    // Must come before the switch: the cases below rely on it for names the catalogue knows and
    // for premium days that fit in 32-bit minutes. kNoRow is passed because a single item has no
    // place in a table.
    if (auto problem = CheckRewardItem(rewardItem, CraftingContentProblem::kNoRow, *receivers_)) {
        platform::Log::Error(Tagged("Reward " + std::to_string(rewardItem.RewardId) + ": item \"" + rewardItem.ItemName +
                                    "\" is not paid: " + problem->field + " " + problem->message),
                             this);
        return false;
    }
    framework::EventManager* bus = GetEventManager();
    IRewardReceivers& to = *receivers_;
    const std::int32_t count = rewardItem.Count;
    switch (rewardItem.ActionType) {
    // The dereference rests on the check above, which has just found the same name in the same
    // catalogue.
    case RewardActionType::ADD_ITEM: to.AddToMail(*to.FindItemId(rewardItem.ItemName), count); break;
    case RewardActionType::ADD_GOLD: to.AddGold(count, source); break;
    case RewardActionType::ADD_EXP_TIME: to.ExtendBoost(count); break;
    case RewardActionType::ADD_ENERGY: to.AddEnergy(count, source); break;
    case RewardActionType::ADD_ENERGY_TIME: to.ExtendInfiniteEnergy(count); break;
    case RewardActionType::ADD_REVIVAL_KIT: to.AddReanimators(count, source); break;
    case RewardActionType::ADD_LOOTBOX:
        if (const std::optional<std::int32_t> id = ParseLootboxId(rewardItem.ItemName)) {
            if (bus) bus->Publish(LootboxGrant(*id, count));
        } else {
            platform::Log::Error("Not correct ItemName in " + std::to_string(rewardItem.RewardId), this);
        }
        break;
    case RewardActionType::ADD_PROVISION: to.AddProvisions(count); break;
    case RewardActionType::ADD_PREMIUM:
        // Converts days to minutes, so 7 days send 10080. The product cannot overflow, because the
        // check has refused larger counts; ADD_PREMIUM_MINUTES sends its count unchanged.
        if (bus) bus->Publish(AddPremiumEvent(count * kMinutesPerDay));
        break;
    case RewardActionType::ADD_ITEM_TO_INVENTORY: PayToBag(rewardItem, *to.FindItemId(rewardItem.ItemName), source); break;
    case RewardActionType::DISABLE_AD:
        if (IAdsDisabler* ads = to.AdsDisabler()) ads->DisableAds();
        break;
    case RewardActionType::ADD_PREMIUM_MINUTES:
        if (bus) bus->Publish(AddPremiumEvent(count));
        break;
    case RewardActionType::ADD_BATTLEPASS_LEVEL:
        if (IBattlePassRewards* pass = to.BattlePass()) pass->AddLevels(count);
        break;
    case RewardActionType::ADD_BATTLEPASS_EXPERIENCE:
        if (IBattlePassRewards* pass = to.BattlePass()) pass->AddExperience(count);
        break;
    case RewardActionType::BATTLEPASS_PREMIUM:
        if (IBattlePassRewards* pass = to.BattlePass()) pass->SetActivePremium();
        break;
    default:
        // The check refuses every other value.
        return false;
    }
    return true;
}

void RewardsController::PayToBag(const RewardItem& item, std::uint32_t itemId, const std::string& source) {
    // Stops zero and negative counts before the cast below, which would turn -1 into 4294967295
    // units.
    if (item.Count < 1) {
        platform::Log::Warning(Tagged("Reward " + std::to_string(item.RewardId) + ": " + std::to_string(item.Count) +
                                      " of \"" + item.ItemName + "\" is nothing to put in the bag"),
                               this);
        return;
    }
    const auto asked = static_cast<std::uint32_t>(item.Count);
    // Capped at what was asked, so a receiver that answers more cannot make the unsigned
    // subtraction below wrap round. If 10 are asked and 4 taken, 6 go to the mail.
    const std::uint32_t taken = std::min(receivers_->AddToBag(itemId, asked, source), asked);
    if (taken == asked) return;
    // What the bag refuses is not lost: it waits in the mail.
    platform::Log::Warning(Tagged("Reward " + std::to_string(item.RewardId) + ": the bag took " + std::to_string(taken) +
                                  " of " + std::to_string(asked) + " \"" + item.ItemName + "\"; " +
                                  std::to_string(asked - taken) + " go to the mail"),
                           this);
    receivers_->AddToMail(itemId, static_cast<std::int32_t>(asked - taken));
}

// Gathers all bag rows of the reward and asks about them together, because items that fit one at a
// time may not fit side by side. The answer covers one payment of the reward, not a larger amount.
bool RewardsController::CanAddRewardItems(std::int32_t rewardId) {
    const RewardProvider* rewards = GetModel();
    std::vector<ItemAmount> rows;
    if (rewards)
        for (const RewardItem& item : rewards->GetRewardItems(rewardId)) {
            // Only this action uses the bag; ADD_ITEM goes to the mail and needs no room.
            if (item.ActionType != RewardActionType::ADD_ITEM_TO_INVENTORY || item.Count < 1) continue;
            // A refused row puts nothing in the bag, so it needs no room.
            if (const std::optional<std::uint32_t> id = receivers_->FindItemId(item.ItemName))
                rows.emplace_back(*id, static_cast<std::uint32_t>(item.Count));
        }
    return receivers_->CanAddItems(rows);
}

bool RewardsController::CanAddRewardItem(const RewardItem& rewardItem) {
    if (rewardItem.ActionType != RewardActionType::ADD_ITEM_TO_INVENTORY || rewardItem.Count < 1) return true;
    const std::optional<std::uint32_t> id = receivers_->FindItemId(rewardItem.ItemName);
    // An unknown name answers true, since AddItem will refuse the row and put nothing in the bag.
    return !id || receivers_->CanAddItem(ItemAmount(*id, static_cast<std::uint32_t>(rewardItem.Count)));
}

// Save points started elsewhere are counted too, which does no harm: SaveStoreGrants looks only at
// whether the count moves during its own request.
void RewardsController::OnBeforeSave(const BeforeSaveEvent&) { ++savePointsSeen_; }

void RewardsController::SaveStoreGrants() {
    framework::EventManager* bus = GetEventManager();
    if (!bus || unsaved_.empty()) return;
    // The save point runs inside the publish: its BeforeSaveEvent shows it did.
    const std::uint64_t seen = savePointsSeen_;
    // This relies on the bus calling its listeners before Publish returns; with deferred delivery
    // the count below would never have moved in time.
    bus->Publish<SaveRequestedEvent>();
    if (savePointsSeen_ == seen) {
        // Update comes back here every frame, so the flag limits the warning to once per wait. It
        // is cleared when a save point answers, and a later wait is reported again.
        if (!unsavedReported_) {
            platform::Log::Warning(Tagged("No save point answered; the store grant of " + Describe(unsaved_.front()) +
                                          " waits for one"),
                                   this);
            unsavedReported_ = true;
        }
        return;
    }
    unsavedReported_ = false;
    // The queue is emptied before anything is published. A listener may cause another store grant,
    // which then enters a fresh queue and does not disturb this loop, and no event is announced
    // twice.
    const std::vector<RewardEvent> saved = std::exchange(unsaved_, {});
    for (const RewardEvent& event : saved) {
        platform::Log::Info(Tagged("Saved " + Describe(event) + " of product " + event.PurchaseId), this);
        bus->Publish(RewardSavedEvent(event.RewardId, event.Amount, event.Source, event.PurchaseId));
    }
}

} // namespace game
