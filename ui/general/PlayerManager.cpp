/*
 * Records the current player and passes each assignment to the program-wide follower, then to the
 * manager's own listeners.
 */
#include "ui/general/PlayerManager.h"

#include "ui/general/Player.h"

namespace game::general {
namespace {

ICurrentPlayerFollower*& FollowerSlot() {
    static ICurrentPlayerFollower* follower = nullptr;
    return follower;
}

}  // namespace

void PlayerManager::SetFollower(ICurrentPlayerFollower* follower) { FollowerSlot() = follower; }

ICurrentPlayerFollower* PlayerManager::Follower() { return FollowerSlot(); }

void PlayerManager::SetCurrentPlayer(Player* player) {
    // Read before the overwrite; storing ahead of the calls lets receivers see the new player
    // through CurrentPlayer.
    Player* old = currentPlayer_.Get();
    currentPlayer_ = player;
    if (ICurrentPlayerFollower* follower = FollowerSlot()) follower->FollowCurrentPlayer(player);
    playerChanged_.Invoke(old, player);
}

}  // namespace game::general
