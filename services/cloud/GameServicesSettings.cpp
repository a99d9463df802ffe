#include "services/cloud/GameServicesSettings.h"

#include "platform/device/GameServicesPlatform.h"
#include "platform/device/SavedGamesStandIn.h"
#include "platform/net/Ping.h"
#include "services/core/detail/SettingsFields.h"

namespace services {

std::unique_ptr<IConcreteSettings> GameServicesProbeSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<GameServicesProbeSettings>();
    // Reading stops at the first field that fails, so error describes that field, and the partly
    // filled object is discarded.
    if (!detail::ReadText(fields, "FirstResolver", settings->FirstResolver, error) ||
        !detail::ReadText(fields, "SecondResolver", settings->SecondResolver, error))
        return nullptr;
    // Both addresses are required, because the probe turns to the second when the first does not
    // answer.
    if (settings->FirstResolver.empty() || settings->SecondResolver.empty()) {
        error = "the resolver addresses must not be empty";
        return nullptr;
    }
    return settings;
}

std::unique_ptr<IConcreteSettings> GameServicesStandInSettings::Read(const nlohmann::json& fields,
                                                                     std::string& error) {
    auto settings = std::make_unique<GameServicesStandInSettings>();
    if (!detail::ReadInt(fields, "SignInLatencyMs", settings->SignInLatencyMs, 0, error) ||
        !detail::ReadInt(fields, "PingLatencyMs", settings->PingLatencyMs, 0, error) ||
        !detail::ReadInt(fields, "SavedGamesLatencyMs", settings->SavedGamesLatencyMs, 0, error) ||
        !detail::ReadText(fields, "SavedGamesFolder", settings->SavedGamesFolder, error) ||
        !detail::ReadText(fields, "UserId", settings->UserId, error) ||
        !detail::ReadText(fields, "DisplayName", settings->DisplayName, error))
        return nullptr;
    return settings;
}

// With the data folder /data/game, the setting "cloud" gives /data/game/cloud, while the absolute
// /tmp/cloud is returned unchanged. An empty setting gives an empty path, which Apply takes to
// mean a client without a folder.
std::filesystem::path GameServicesStandInSettings::SavedGamesPath(const std::filesystem::path& dataFolder) const {
    if (SavedGamesFolder.empty()) return {};
    std::filesystem::path folder(SavedGamesFolder);
    if (folder.is_absolute()) return folder;
    // Inside the data folder: a folder beside it would be shared by every data
    // folder with the same parent, and one game would read another's saves.
    return dataFolder / folder;
}

void GameServicesStandInSettings::Apply(const std::filesystem::path& dataFolder) const {
    auto& script = platform::GameServicesPlatform::Script();
    script.signInLatencyMs = SignInLatencyMs;
    script.userId = UserId;
    script.displayName = DisplayName;
    // This is the default answer for pings in general, not for one resolver address.
    platform::PingScript::SetDefault(platform::PingAnswer{PingLatencyMs, PingLatencyMs, false});
    const auto folder = SavedGamesPath(dataFolder);
    auto client = folder.empty() ? std::make_shared<platform::SavedGamesStandIn>()
                                 : std::make_shared<platform::SavedGamesStandIn>(folder);
    // The latency is set before the client is handed over, since the move below leaves the local
    // pointer empty.
    client->SetLatency(SavedGamesLatencyMs);
    platform::GameServicesPlatform::SetSavedGames(std::move(client));
}

} // namespace services
