/*
 * Checks the stored provider name and windowless choice, and returns settings only when both are
 * valid; otherwise it returns null with the error text filled in.
 */
#include "services/device/AuthenticationSettings.h"

#include <array>

#include <nlohmann/json.hpp>

#include "services/core/detail/SettingsFields.h"

namespace services {

namespace {
// The order must match the enum's values, since the index is cast both ways: GameServices is 2 and
// so is its place here.
constexpr std::array<std::string_view, 4> kProviders = {"PlatformPack", "AppPlatform", "GameServices", "AltStore"};
constexpr std::array<std::string_view, 2> kChoices = {"", "Guest"};
}  // namespace

std::string_view AuthenticationProviderName(AuthenticationProvider provider) {
    return kProviders[static_cast<std::size_t>(provider)];
}

std::unique_ptr<IConcreteSettings> AuthenticationSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<AuthenticationSettings>();
    // Starts from the default's name, so text that ReadText leaves untouched still passes the
    // lookup below.
    std::string provider(AuthenticationProviderName(settings->Provider));
    if (!detail::ReadText(fields, "Provider", provider, error)) return nullptr;
    bool known = false;
    for (std::size_t i = 0; i < kProviders.size(); ++i)
        if (kProviders[i] == provider) {
            settings->Provider = static_cast<AuthenticationProvider>(i);
            known = true;
        }
    if (!known) {
        error = "unknown provider '" + provider + "' (known: PlatformPack, AppPlatform, GameServices, AltStore)";
        return nullptr;
    }
    if (!detail::ReadText(fields, "ChoiceWithoutWindow", settings->ChoiceWithoutWindow, error)) return nullptr;
    // The match is exact: "guest" is refused, because GuestWithoutWindow would not recognise it.
    if (settings->ChoiceWithoutWindow != kChoices[0] && settings->ChoiceWithoutWindow != kChoices[1]) {
        error = "\"ChoiceWithoutWindow\" must be \"Guest\" or empty";
        return nullptr;
    }
    return settings;
}

} // namespace services
