#pragma once
// The current player. Setting it tells the follower first (the game's bound
// item world, which takes the player's inventory side as its current player),
// then the listeners, on every call. The player is held weakly: a destroyed
// player reads as none.

#include "ui/general/ManagerBase.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::general {

class Player;

// Hears of every current player before the listeners do; the game serves it.
class ICurrentPlayerFollower {
public:
    virtual ~ICurrentPlayerFollower() = default;
    virtual void FollowCurrentPlayer(Player* player) = 0;
};

class PlayerManager : public ManagerBase<PlayerManager> {
    HF_TYPE_BODY(PlayerManager)
public:
    using Listener = platform::Delegate<void(Player*, Player*)>;

    Player* CurrentPlayer() const { return currentPlayer_.Get(); }
    // Stores it and raises PlayerChanged(old, player), also when it does not change.
    void SetCurrentPlayer(Player* player);
    void AddPlayerChanged(Listener listener) { playerChanged_.Add(std::move(listener)); }
    void RemovePlayerChanged(const Listener& listener) { playerChanged_.Remove(listener); }

    // At most one follower for the whole program; null unsets it. Whoever sets
    // it unsets it before it goes.
    static void SetFollower(ICurrentPlayerFollower* follower);
    static ICurrentPlayerFollower* Follower();

private:
    platform::Event<Player*, Player*> playerChanged_{platform::EventErrorPolicy::LogAndContinue};
    platform::WeakRef<Player> currentPlayer_;
};
HF_TYPE(PlayerManager, "Tessary.General.PlayerManager", HF_BASES(platform::Behaviour))

}  // namespace game::general
