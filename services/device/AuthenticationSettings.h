#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/core/ServiceSettings.h"

namespace services {

class AuthenticationManagerService;

// Which account service the player's sign-in choice signs in to. The values
// are fixed: stored settings name them.
enum class AuthenticationProvider { PlatformPack = 0, AppPlatform = 1, GameServices = 2, AltStore = 3 };
std::string_view AuthenticationProviderName(AuthenticationProvider provider);

// The provider, and the choice a run without a window makes for that run only
// (nothing is stored): "Guest", or "" to wait for a player.
struct AuthenticationSettings : IConcreteSettings {
    using ServiceType = AuthenticationManagerService;
    static constexpr std::string_view kTypeName = "Services.Device.AuthenticationSettings";

    AuthenticationProvider Provider = AuthenticationProvider::PlatformPack;
    std::string ChoiceWithoutWindow;

    bool GuestWithoutWindow() const { return ChoiceWithoutWindow == "Guest"; }
    std::string_view SettingsTypeName() const override { return kTypeName; }

    // {"$type", "Provider", "ChoiceWithoutWindow"}; the provider by name.
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

} // namespace services
