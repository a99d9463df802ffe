#pragma once
// What the characters need of the location they stand on: its list of
// characters, which each joins at its start and leaves at its death, and the
// spot a player who dies there is laid. The location's root serves it; off a
// location nothing does and Current() is null.

#include <functional>
#include <vector>

#include "game/core/ServedInterface.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Transform;
}

namespace game {

class BaseCharacterController;

class ILocationRoster {
public:
    static ILocationRoster* Current() { return ServedInterface<ILocationRoster>::Current(); }

    // Raised as an enemy joins or leaves the list of any location.
    static platform::Event<BaseCharacterController&>& EnemyAdded() {
        static platform::Event<BaseCharacterController&> event;
        return event;
    }
    static platform::Event<BaseCharacterController&>& EnemyRemoved() {
        static platform::Event<BaseCharacterController&> event;
        return event;
    }

    virtual const std::vector<platform::WeakRef<BaseCharacterController>>& Enemies() const = 0;
    virtual void RegisterEnemy(BaseCharacterController& enemy) = 0;
    virtual void UnregisterEnemy(BaseCharacterController& enemy) = 0;
    virtual void RemoveEnemiesWhere(const std::function<bool(BaseCharacterController&)>& predicate) = 0;
    virtual platform::Transform* PlayerDeathPoint() const = 0;
    // Drops the entries of interactables that are gone.
    virtual void ForgetDestroyedInteractables() = 0;

protected:
    ~ILocationRoster() = default;
    // The server answers Current() while it lives; null: none.
    static void Serve(platform::Object* server) { ServedInterface<ILocationRoster>::Serve(server); }
};

} // namespace game
