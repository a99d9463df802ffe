#pragma once
// The settings of the game services' entry: the two resolvers the network
// probe pings, and, on a desktop, how the device stand-ins answer.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/core/ServiceSettings.h"

namespace services {

class GameServicesService;

// Two public DNS resolvers of different operators.
struct GameServicesProbeSettings : IConcreteSettings {
    using ServiceType = GameServicesService;
    static constexpr std::string_view kTypeName = "Services.Cloud.GameServicesProbeSettings";

    std::string FirstResolver = "1.1.1.1";
    std::string SecondResolver = "9.9.9.9";

    std::string_view SettingsTypeName() const override { return kTypeName; }
    // {"$type", "FirstResolver", "SecondResolver"}; an empty address is an error.
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

// The desktop profile: the sign-in, ping and saved-games stand-ins answer
// after these latencies, and the saved games are kept in SavedGamesFolder
// (in memory when empty). A relative folder is kept inside the data folder,
// so that each data folder has a cloud of its own; two data folders given one
// absolute folder share it and act as two devices.
struct GameServicesStandInSettings : IConcreteSettings {
    using ServiceType = GameServicesService;
    static constexpr std::string_view kTypeName = "Services.Cloud.GameServicesStandInSettings";

    int SignInLatencyMs = 300;
    int PingLatencyMs = 30;
    int SavedGamesLatencyMs = 100;
    std::string SavedGamesFolder;
    std::string UserId = "local-player";
    std::string DisplayName = "Local Player";

    std::string_view SettingsTypeName() const override { return kTypeName; }
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);

    // Where the saved games are kept for this data folder; empty in memory.
    std::filesystem::path SavedGamesPath(const std::filesystem::path& dataFolder) const;
    // Scripts the platform stand-ins from these settings.
    void Apply(const std::filesystem::path& dataFolder) const;
};

} // namespace services
