#pragma once
// Billing test helpers: a behaviour whose connect and purchase outcomes a test
// scripts, and a few product descriptions.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Task.h"
#include "services/billing/BillingBehaviourBase.h"
#include "services/billing/ProductDescription.h"

namespace services::testing {

inline constexpr std::string_view kTestMarket = "TestMarket";

inline ProductDescription Describe(std::string id, float price, std::string currency,
                                   InAppType type = InAppType::Consumable) {
    ProductDescription description;
    description.id = id;
    description.marketIds = {{"OtherMarket", "other." + id}, {std::string(kTestMarket), "store." + id}};
    description.type = type;
    description.defaultPrice = price;
    description.defaultCurrencyCode = std::move(currency);
    return description;
}

// gold 149 RUB, gems 0.99 USD, pass 4.5 EUR (a subscription).
inline std::vector<ProductDescription> SampleDescriptions() {
    return {Describe("gold", 149, "RUB"), Describe("gems", 0.99f, "USD"),
            Describe("pass", 4.5f, "EUR", InAppType::Subscription)};
}

enum class ConnectOutcome {
    Connected,  // success with true; IsConnected set
    Unusable,   // connected, but success with false (a store the game cannot sell through)
    Fails,      // failed with "no network"
    Never,      // waits until the test answers through pendingConnect
};

enum class PurchaseOutcome {
    Granted,              // success with the table's entry, "order-N" as the order id
    GrantedWithoutEntry,  // success with a record that has no product entry
    Fails,                // failed with "UserCancelled details"
    Held,                 // waits until the test answers through heldPurchase
};

class ScriptedBillingBehaviour : public BillingBehaviourBase {
    HF_TYPE_BODY(ScriptedBillingBehaviour)
public:
    explicit ScriptedBillingBehaviour(std::string id = {}) : id_(std::move(id)) {}

    bool initializes = true;
    ConnectOutcome connect = ConnectOutcome::Connected;
    // Taken in order; the last one repeats.
    std::deque<PurchaseOutcome> purchases{PurchaseOutcome::Granted};
    int connectCalls = 0;
    int purchaseCalls = 0;
    std::vector<std::optional<std::string>> payloads;  // as each purchase received it
    std::optional<platform::TaskCompletionSource<ValueResult<bool>>> pendingConnect;
    std::optional<platform::TaskCompletionSource<BillingPurchaseResult>> heldPurchase;

    using BillingBehaviourBase::AsyncPurchase;
    using BillingBehaviourBase::SetIsConnected;

    platform::Event<const std::string&>& OnProductPurchased() override { return purchased_; }
    platform::Event<const std::string&, const std::string&>& OnPurchaseMessage() override { return message_; }
    std::string_view BehaviourId() const override { return id_; }
    std::string Name() const override { return "Scripted"; }
    std::optional<std::string> Link() const override { return std::nullopt; }
    std::string Market() const override { return std::string(kTestMarket); }

    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(initializes); }

    platform::Task<ValueResult<bool>> Connect() override {
        ++connectCalls;
        switch (connect) {
        case ConnectOutcome::Connected: SetIsConnected(true); return Done(Result::Success.With(true));
        case ConnectOutcome::Unusable: SetIsConnected(true); return Done(Result::Success.With(false));
        case ConnectOutcome::Fails: SetIsConnected(false); return Done(Result::Failed.With(std::string("no network"), false));
        case ConnectOutcome::Never: break;
        }
        pendingConnect.emplace();
        return pendingConnect->GetTask();
    }

    bool HasProduct(const std::string& id) const override { return ContainsProduct(id); }

    platform::Task<BillingPurchaseResult> AsyncPurchase(const std::string& productId,
                                                        std::optional<std::string> payload) override {
        ++purchaseCalls;
        payloads.push_back(payload);
        PurchaseOutcome outcome = purchases.front();
        if (purchases.size() > 1) purchases.pop_front();
        if (outcome == PurchaseOutcome::Held) {
            heldPurchase.emplace();
            return heldPurchase->GetTask();
        }
        SetIsPurchaseInProgress(true);
        SetIsPurchaseInProgress(false);
        InAppEntityPtr entry = outcome == PurchaseOutcome::GrantedWithoutEntry ? nullptr : GetProduct(productId);
        PurchaseData record(InAppData(entry), "receipt", "transaction", "order-" + std::to_string(purchaseCalls),
                            payload);
        if (outcome == PurchaseOutcome::Fails) {
            message_.Invoke(productId, "UserCancelled details");
            return Done(Result::Failed.With(std::string("UserCancelled details"), record, payload));
        }
        purchased_.Invoke(productId);
        return Done(Result::Success.With(record, payload));
    }

    void Restore() override {}
    platform::Task<ValueResult<PurchaseSequence>> AsyncRestore() override {
        return Done(Result::Success.With(PurchaseSequence()));
    }
    std::optional<std::string> GetProductLink(const std::string&) const override { return std::nullopt; }

private:
    template <class R>
    static platform::Task<R> Done(R result) {
        return platform::Task<R>::FromResult(std::move(result));
    }

    std::string id_;
    platform::Event<const std::string&> purchased_;
    platform::Event<const std::string&, const std::string&> message_;
};

HF_TYPE(ScriptedBillingBehaviour, "Tests.Services.ScriptedBillingBehaviour", HF_BASES(BillingBehaviourBase),
        .module = "Tests")

// A scripted behaviour that also knows the store user's billing id.
class UserIdBillingBehaviour : public ScriptedBillingBehaviour, public IBillingUserIdProvider {
    HF_TYPE_BODY(UserIdBillingBehaviour)
public:
    platform::Task<ValueResult<std::string>> GetUserBillingId() override {
        return platform::Task<ValueResult<std::string>>::FromResult(Result::Success.With(std::string("user-7")));
    }
};

HF_TYPE(UserIdBillingBehaviour, "Tests.Services.UserIdBillingBehaviour", HF_BASES(ScriptedBillingBehaviour),
        .module = "Tests")

} // namespace services::testing
