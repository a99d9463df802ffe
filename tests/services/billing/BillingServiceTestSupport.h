#pragma once
// The billing service over scripted behaviours, with a recorder of every
// event it and its behaviour raise.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "services/ServicesTypes.h"
#include "services/billing/BillingService.h"
#include "services/core/ServicesManager.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/services/billing/BillingTestSupport.h"

namespace services::testing {

inline BillingSettings SampleSettings(std::vector<ProductDescription> descriptions = SampleDescriptions()) {
    BillingSettings settings;
    settings.productDescriptions.emplace().descriptions = std::move(descriptions);
    return settings;
}

class BillingServiceFixture : public ServicesTest {
protected:
    BillingServiceFixture() { RegisterServicesTypes(types); }

    // A service over a scripted main behaviour and, when asked, a fallback.
    void Make(bool withFallback = false) {
        service = std::make_unique<BillingService>();
        auto mainBehaviour = std::make_unique<ScriptedBillingBehaviour>();
        main = mainBehaviour.get();
        std::unique_ptr<ScriptedBillingBehaviour> fallbackBehaviour;
        fallback = nullptr;
        if (withFallback) {
            fallbackBehaviour = std::make_unique<ScriptedBillingBehaviour>("ScriptedFallback");
            fallback = fallbackBehaviour.get();
        }
        service->SetBehaviours(std::move(mainBehaviour), std::move(fallbackBehaviour));
        service->SetSettings(SampleSettings());
        service->SetConnectTimeout(std::chrono::milliseconds(5));
    }

    // A billing entry in the manager's collection with the given settings objects.
    void AddEntry(std::unique_ptr<IConcreteSettings> first, std::unique_ptr<IConcreteSettings> second = nullptr) {
        ServiceSettings entry;
        entry.ServiceTypeName = platform::TypeOf<BillingService>().QualifiedName();
        for (auto* settings : {&first, &second})
            if (*settings) entry.ConcreteSettings.push_back(std::move(*settings));
        collection.Add(std::move(entry));
    }

    // Inject and Initialize; the answer of Initialize.
    bool Start() {
        service->Inject(manager);
        Watch();
        platform::Task<bool> started = service->Initialize();
        EXPECT_TRUE(FramesUntil([&] { return started.IsCompleted(); }));
        return started.IsCompleted() && started.Result();
    }

    // Records every event from here on (the behaviour ones on the behaviour in use).
    void Watch() {
        watched.clear();
        watched.push_back(service->OnConnected().Connect([this] { events.push_back("connected"); }));
        watched.push_back(service->OnPurchaseCompleted().Connect([this](const PurchaseCompletedRecord& r) {
            events.push_back(platform::Format("completed {0} {1} {2} {3} {4}", r.paymentId, r.inAppName,
                                              platform::FloatToRoundTrip(r.inAppPrice), r.inAppCurrencyIsoCode,
                                              r.isValid ? "valid" : "invalid"));
        }));
        watched.push_back(service->OnPurchaseStatus().Connect([this](const PurchaseStatusRecord& r) {
            events.push_back(platform::Format("status {0} [{1}] {2} {3}", r.productId, r.state, r.currency,
                                              platform::FloatToRoundTrip(r.price)));
        }));
        watched.push_back(service->OnProductPurchased().Connect(
            [this](const std::string& id) { events.push_back("purchased " + id); }));
        watched.push_back(service->OnPurchaseMessage().Connect([this](const std::string& id, const std::string& text) {
            events.push_back("message " + id + " [" + text + "]");
        }));
        watched.push_back(service->OnInitializedChanged().Connect(
            [this](bool value) { events.push_back(value ? "in progress" : "not in progress"); }));
    }

    BillingPurchaseResult Buy(std::string id, std::optional<std::string> payload = std::nullopt) {
        platform::Task<BillingPurchaseResult> purchase = service->PurchaseWithPayload(std::move(id), std::move(payload));
        EXPECT_TRUE(FramesUntil([&] { return purchase.IsCompleted(); }));
        return purchase.Result();
    }

    int Count(const std::string& prefix) const {
        int count = 0;
        for (const auto& event : events) count += event.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

    platform::TypeRegistry types;
    ServiceSettingsCollection collection{&types};
    ServicesManager manager{&collection};
    std::unique_ptr<BillingService> service;
    ScriptedBillingBehaviour* main = nullptr;
    ScriptedBillingBehaviour* fallback = nullptr;
    std::vector<std::string> events;
    std::vector<platform::Connection> watched;
};

} // namespace services::testing
