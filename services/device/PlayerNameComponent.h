#pragma once
// The player's number and names, kept in the preferences store, and the
// display name made of them:
// - the typed name, "_" and the number, when the player typed one;
// - else the name of the last profile announced;
// - else "Survivor_" and the number.
// The number is drawn once, six digits from 100000 to 999998, from a copy of
// the game's random source, so the shared sequence is left as it was.
//
// While enabled the component follows the player-data service's profile
// changes: each stores the profile's name and announces the display name.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class RandomSource;
}

namespace services {

class PlayerProfile;

class PlayerNameComponent : public platform::Behaviour {
    HF_TYPE_BODY(PlayerNameComponent)
public:
    static constexpr std::string_view kPlayerIdKey = "PLAYER_ID_KEY";
    static constexpr std::string_view kCustomNameKey = "CUSTOM_PLAYER_NAME";
    static constexpr std::string_view kPlayerNameKey = "PLAYER_NAME";
    static constexpr std::string_view kDefaultPrefix = "Survivor_";

    // The stored number, drawn first when there is none.
    static std::string GetPlayerId();
    static void GeneratePlayerId();
    // Draws the number from the given source instead (tests); null goes back.
    static void SetIdSource(platform::RandomSource* source);
    static void SetPlayerId(std::string_view value);
    static bool HasCustomName();
    static std::string GetCustomName();
    // An empty name deletes the typed name.
    static void SetCustomName(std::string_view value);
    static bool HasPlayerName();
    // The stored profile name; without one the typed name, "_" and the number.
    static std::string GetPlayerName();
    static void SetPlayerName(std::string_view value);
    static std::string GetDisplayName();

    platform::Connection AddOnNameChanged(std::function<void(const std::string&)> handler);
    void RemoveOnNameChanged(platform::Connection& connection) { connection.Disconnect(); }
    // Stores the typed name (empty: forgets it) and announces the display name.
    void ChangeName(std::string_view name);
    std::string DisplayName() const { return GetDisplayName(); }
    // Stores the profile's name and announces the display name; none: nothing.
    void OnPlayerChanged(const std::shared_ptr<PlayerProfile>& playerData);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Event<const std::string&> onNameChanged_{platform::EventErrorPolicy::LogAndContinue};
    platform::Connection profileConnection_;
};

HF_TYPE(PlayerNameComponent, "Services.Device.PlayerNameComponent", HF_BASES(platform::Behaviour),
        .module = "Services")

} // namespace services
