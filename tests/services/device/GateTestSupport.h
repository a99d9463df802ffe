#pragma once
// A services manager over a few settings entries, with its frames stepped by
// the test and an in-memory preferences store that outlives restarts (a new
// manager over the same store is the next start of the game).

#include <memory>
#include <string>

#include "platform/device/PromptAvailability.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/ServicesTypes.h"
#include "services/core/ServiceSettingsReader.h"
#include "services/core/ServicesManager.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {

inline constexpr const char* kAgreementEntry =
    R"({"ServiceTypeName": "Services.Device.UserAgreementService, Services", "ConcreteSettings": [
        {"$type": "Services.Device.UserAgreementSettings", "AgreementLink": "https://hollowfield.example.org/terms", "AgreeWithoutWindow": true}]})";

inline std::string SpaceEntry(const std::string& mebibytes) {
    return R"({"ServiceTypeName": "Services.Device.CheckSpaceService, Services", "ConcreteSettings": [
        {"$type": "Services.Device.CheckSpaceServiceSettings", "RequiredMebibytes": )" + mebibytes + "}]}";
}

inline std::string AuthenticationEntry(const std::string& provider, const std::string& withoutWindow = "Guest") {
    return R"({"ServiceTypeName": "Services.Device.AuthenticationManagerService, Services", "ConcreteSettings": [
        {"$type": "Services.Device.AuthenticationSettings", "Provider": ")" + provider +
           R"(", "ChoiceWithoutWindow": ")" + withoutWindow + "\"}]}";
}

class GateTest : public ServicesTest {
protected:
    GateTest() : store_(platform::PlayerPrefs::OpenInMemory()), binding_(*store_) { RegisterServicesTypes(types_); }
    ~GateTest() override { manager_.reset(); }

    // A new start over the given entries (the earlier manager goes first).
    ServicesManager& Start(const std::string& entries) {
        manager_.reset();
        collection_ = std::make_unique<ServiceSettingsCollection>(
            ServiceSettingsReader(types_, settingsTypes_).Read("{\"ServiceSettingsList\": [" + entries + "]}"));
        manager_ = std::make_unique<ServicesManager>(collection_.get(), &frames);
        manager_->BuildServices();
        return *manager_;
    }
    template <class T>
    T& Get() {
        T* service = manager_->Get<T>();
        EXPECT_NE(service, nullptr);
        return *service;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    std::string Stored(std::string_view key) { return platform::PlayerPrefs::GetString(key, "<none>"); }

    // Most cases play a run with a window, where the player answers.
    platform::ScopedPromptAvailability window_{true};
    std::unique_ptr<platform::PreferencesStore> store_;
    platform::PlayerPrefs::ScopedBinding binding_;
    platform::TypeRegistry types_;
    ConcreteSettingsTypes settingsTypes_ = ConcreteSettingsTypes::Builtin();
    std::unique_ptr<ServiceSettingsCollection> collection_;
    std::unique_ptr<ServicesManager> manager_;
};

} // namespace services::testing
