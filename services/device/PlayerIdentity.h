#pragma once
// The signed-in player as the sign-in behaviours report them, and how far a
// sign-in may prompt the player.

#include <string>

namespace services {

struct PlayerIdentity {
    std::string id;
    std::string name;
    bool isGuest = false;

    PlayerIdentity() = default;
    PlayerIdentity(std::string playerId, std::string playerName, bool guest = false)
        : id(std::move(playerId)), name(std::move(playerName)), isGuest(guest) {}

    bool operator==(const PlayerIdentity&) const = default;
};

// NoPrompt never shows a sign-in screen; CanPromptOnce shows one at most once
// a run; CanPromptAlways whenever asked.
enum class SignInInteractivity { NoPrompt = 0, CanPromptAlways = 1, CanPromptOnce = 2 };

} // namespace services
