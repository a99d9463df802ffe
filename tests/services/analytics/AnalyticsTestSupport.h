/*
 * Supplies the analytics tests with a back end that can be watched and told to fail, and with SDKs
 * they can script and inspect. The recorders given one list write to it in the order they are
 * called, so a test can compare both the calls and their order across back ends. The fixture
 * registers the service types and installs the scripted SDKs before the test body runs, and a test
 * then reads the SDKs' own call lists. The recorder only borrows its list, so the list must
 * outlive it.
 */
#pragma once
// Helpers of the analytics tests: a back end that writes each call it gets to a
// shared list (and throws on the calls a test names), and a fixture that puts
// scripted SDKs in the process's place for the test.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/device/AnalyticsSdks.h"
#include "platform/device/ScriptedAppPlatformSdk.h"
#include "platform/device/ScriptedAttributionSdk.h"
#include "services/ServicesTypes.h"
#include "services/analytics/AnalyticsBehaviourBase.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {

// Writes "<name>.<call>" for every call; throws on the calls in `throwOn`
// (names as written, "PushEvent", "Initialize" ...).
class RecordingBehaviour : public AnalyticsBehaviourBase {
public:
    // A null list is allowed and switches the recording off; the throwing still works.
    RecordingBehaviour(std::string name, std::vector<std::string>* calls) : name_(std::move(name)), calls_(calls) {}

    // Matched on the operation alone, so "PushEvent" makes all the overloads throw that are
    // written here.
    std::set<std::string> throwOn;
    bool failInitialize = false;  // Initialize gives a faulted task instead of throwing

    std::string_view BehaviourName() const override { return name_; }
    bool Supports(const ServiceSettings&) override { return true; }
    bool IsEnoughSettings(const ServiceSettings&, std::vector<SettingsError>*) override { return true; }

    // Recording comes first, so an attempt to start shows in the list whichever way it fails. A
    // throw leaves the call itself, while failInitialize returns normally with a task that already
    // holds the error; callers have to cope with both.
    platform::Task<void> Initialize(ServicesManager*) override {
        Record("Initialize", "Initialize");
        if (failInitialize)
            return platform::Task<void>::FromException(std::make_exception_ptr(platform::InvalidOperationError("no start")));
        return platform::CompletedTask();
    }
    // Declaring some overloads hides the base's others of the same name, which is why the using
    // declarations close the public part.
    void PushEvent(const std::string& name) override { Record("PushEvent", "PushEvent " + name); }
    void PushEvent(const std::string& name, const std::string& paramName, const std::string& paramValue) override {
        Record("PushEvent", "PushEvent " + name + " " + paramName + "=" + paramValue);
    }
    void PushEvent(const std::string& name, std::span<const AnalyticsParam> parameters) override {
        // An Item of axe and a Count of 2 give "PushEvent Craft[Item=axe,Count=2]"; no parameters
        // give "PushEvent Empty[]".
        std::string text = "PushEvent " + name + "[";
        for (std::size_t i = 0; i < parameters.size(); ++i)
            text += (i ? "," : "") + parameters[i].Name() + "=" + AnalyticsValueText(parameters[i].Value());
        Record("PushEvent", text + "]");
    }
    // The balances are left out of the text, so a test cannot check them through this recorder.
    void LevelUp(std::int32_t level, const CurrencyBalances&) override { Record("LevelUp", "LevelUp " + std::to_string(level)); }
    void CurrentLevel(std::int32_t level) override { Record("CurrentLevel", "CurrentLevel " + std::to_string(level)); }
    void VirtualPurchase(const std::string& productId, const std::string&, std::int32_t, std::int32_t price,
                         const std::string& currency) override {
        Record("VirtualPurchase", "VirtualPurchase " + productId + " " + std::to_string(price) + " " + currency);
    }
    // Only the number of currencies is written: a kit priced in gold and gems gives
    // "VirtualPurchase kit x2".
    void VirtualPurchase(const std::string& productId, const std::string&, std::int32_t, const CurrencyPrices& resources) override {
        Record("VirtualPurchase", "VirtualPurchase " + productId + " x" + std::to_string(resources.size()));
    }
    void RealPayment(const std::string& paymentId, float, const std::string&, const std::string&) override {
        Record("RealPayment", "RealPayment " + paymentId);
    }
    void TutorialStep(std::int32_t step) override { Record("TutorialStep", "TutorialStep " + std::to_string(step)); }
    void CurrencyAccrual(std::int32_t amount, const std::string& name, CurrencyChangeType changeType,
                         const std::string&) override {
        Record("CurrencyAccrual", "CurrencyAccrual " + name + " " + std::to_string(amount) + " " +
                                      std::string(CurrencyChangeTypeName(changeType)));
    }
    void SetUserProperty(const std::string& key, const std::string& value) override {
        Record("SetUserProperty", "SetUserProperty " + key + "=" + value);
    }
    void SetUserProperty(const std::string& key, bool value) override {
        Record("SetUserProperty", "SetUserProperty " + key + (value ? "=true" : "=false"));
    }
    // Writes a question mark after the operation to tell this form from the plain one. The check
    // is not consulted: the callback runs on every call that does not throw, with this back end as
    // its argument.
    void SetUserProperty(const std::string& key, bool value, const PropertyUpdateCheck<bool>&,
                         const SetAction& onSetAction) override {
        Record("SetUserProperty", "SetUserProperty? " + key + (value ? "=true" : "=false"));
        if (onSetAction) onSetAction(*this);
    }
    using AnalyticsBehaviourBase::PushEvent;
    using AnalyticsBehaviourBase::SetUserProperty;

private:
    // Writes before it throws, so a call that fails is still in the list. Tests rely on this to
    // show that a broken back end was reached.
    void Record(const std::string& operation, const std::string& call) {
        if (calls_) calls_->push_back(name_ + "." + call);
        if (throwOn.contains(operation)) throw platform::InvalidOperationError(name_ + " broke in " + operation);
    }
    std::string name_;
    std::vector<std::string>* calls_;
};

// Scripted SDKs in the process's place for each test.
class AnalyticsTest : public ServicesTest {
protected:
    // The members are already constructed when this body runs, so the registry can be filled here
    // although it is declared last.
    AnalyticsTest() { RegisterServicesTypes(types); }

    // Shared with the scope object below, while the test keeps its own pointer to script the SDK
    // and read its calls.
    std::shared_ptr<platform::ScriptedAppPlatformSdk> appPlatform = std::make_shared<platform::ScriptedAppPlatformSdk>();
    std::shared_ptr<platform::ScriptedAttributionSdk> attribution = std::make_shared<platform::ScriptedAttributionSdk>();
    // Built from the two pointers above, so it has to stay below them.
    platform::ScopedAnalyticsSdks sdks{appPlatform, attribution};
    platform::TypeRegistry types;
};

// The calls of a list that start with prefix.
inline std::vector<std::string> Starting(const std::vector<std::string>& calls, const std::string& prefix) {
    // A match counts only at the very start of a call: "a." picks "a.LevelUp 4" but not "b.LevelUp
    // 4".
    std::vector<std::string> out;
    for (const auto& call : calls)
        if (call.rfind(prefix, 0) == 0) out.push_back(call);
    return out;
}

}  // namespace services::testing
