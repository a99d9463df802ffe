#pragma once
// The current player. Setting it tells the listeners on every call and makes
// the player's inventory side the item world's current player. The player is
// held weakly: a destroyed player reads as none.

#include "ui/general/ManagerBase.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::general {

class Player;

class PlayerManager : public ManagerBase<PlayerManager> {
    HF_TYPE_BODY(PlayerManager)
public:
    using Listener = platform::Delegate<void(Player*, Player*)>;

    Player* CurrentPlayer() const { return currentPlayer_.Get(); }
    // Stores it and raises PlayerChanged(old, player), also when it does not change.
    void SetCurrentPlayer(Player* player);
    void AddPlayerChanged(Listener listener) { playerChanged_.Add(std::move(listener)); }
    void RemovePlayerChanged(const Listener& listener) { playerChanged_.Remove(listener); }

private:
    platform::Event<Player*, Player*> playerChanged_{platform::EventErrorPolicy::LogAndContinue};
    platform::WeakRef<Player> currentPlayer_;
};
HF_TYPE(PlayerManager, "Tessary.General.PlayerManager", HF_BASES(platform::Behaviour))

}  // namespace game::general
