#pragma once
// A services manager over a few settings entries, with its frames stepped by
// the test and an in-memory preferences store that outlives restarts (a new
// manager over the same store is the next start of the game).

#include <memory>
#include <string>

#include "platform/device/PromptAvailability.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/services/ManagedServicesTest.h"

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

class GateTest : public ManagedServicesTest {
protected:
    GateTest() : store_(platform::PlayerPrefs::OpenInMemory()), binding_(*store_) {}
    ~GateTest() override { manager_.reset(); }

    std::string Stored(std::string_view key) { return platform::PlayerPrefs::GetString(key, "<none>"); }

    // Most cases play a run with a window, where the player answers.
    platform::ScopedPromptAvailability window_{true};
    std::unique_ptr<platform::PreferencesStore> store_;
    platform::PlayerPrefs::ScopedBinding binding_;
};

} // namespace services::testing
