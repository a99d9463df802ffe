#include "game/monetisation/firstpurchase/FirstPurchaseFlow.h"

#include "framework/controllers/ControllersManager.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "services/billing/BillingService.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/WeakRef.h"

namespace game::first_purchase {
namespace {

struct Holder {
    platform::WeakRef<platform::Object> flow;
    std::string name;
};

Holder& Current() {
    static Holder holder;
    return holder;
}

} // namespace

bool Claim(platform::Object& flow, const std::string& name) {
    Holder& holder = Current();
    platform::Object* held = holder.flow.Get();
    if (held && held != &flow) {
        platform::Log::Warning(std::string(kTag) + " " + name + " is refused: " + holder.name +
                                 " already pays the first-purchase reward",
                             &flow);
        return false;
    }
    holder.flow = &flow;
    holder.name = name;
    return true;
}

bool Pay(const RewardConfig* reward, RewardsController* rewards, const std::string& productId,
         const platform::Object& flow) {
    if (!reward || !rewards) {
        platform::Log::Error(std::string(kTag) + " The purchase of " + productId + " earns the first-purchase reward, but " +
                                 (reward ? "no rewards controller pays it" : "the reward table has no reward 1000") +
                                 ": it stays owed",
                             &flow);
        return false;
    }
    rewards->GrantReward(*reward, kSource);
    platform::Log::Info(std::string(kTag) + " Reward 1000 paid for the first purchase, " + productId);
    return true;
}

} // namespace game::first_purchase

namespace game::first_purchase {

void FirstPurchaseHookup::Inject(platform::Object& flow, framework::ControllersManager* controllers,
                                 const std::string& name) {
    if (controllers) UseRewards(controllers->Get<RewardsController>());
    refused_ = !Claim(flow, name);
}

void FirstPurchaseHookup::UseRewards(RewardsController* rewards) { rewards_ = rewards; }

void FirstPurchaseHookup::Subscribe(services::BillingService* billing,
                                    std::function<void(const std::string&)> onPurchase) {
    if (refused_ || !billing || purchases_.Connected()) return;
    purchases_ = billing->OnPurchaseCompleted().Connect(
        [onPurchase = std::move(onPurchase)](const services::PurchaseCompletedRecord& purchase) {
            if (purchase.isValid) onPurchase(purchase.inAppName);
        });
}

std::optional<RewardConfig> FirstPurchaseHookup::Grant(const RewardConfig* reward, const std::string& productId,
                                                       const platform::Object& flow) const {
    const std::optional<RewardConfig> paid = reward ? std::optional<RewardConfig>(*reward) : std::nullopt;
    if (!Pay(paid ? &*paid : nullptr, dynamic_cast<RewardsController*>(rewards_.Get()), productId, flow))
        return std::nullopt;
    return paid;
}

} // namespace game::first_purchase
