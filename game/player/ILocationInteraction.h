#pragma once
// What the player's use key runs on a location: select the nearest thing to
// use, walk into its reach when needed, and use it. The location's
// interaction component serves it; off a location Current() is null.

#include <functional>
#include <optional>

#include "game/core/ServedInterface.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class GameObject;
}

namespace game {

class PlayerMainCharacterController;

class ILocationInteraction {
public:
    static ILocationInteraction* Current() { return ServedInterface<ILocationInteraction>::Current(); }

    virtual void UseNearest(PlayerMainCharacterController& player) = 0;
    // The object the use key would use from here (the nearest usable one in
    // reach of the selection; its marker on, the others off), or null.
    virtual platform::GameObject* SelectNearest(platform::Vector3 from) = 0;
    // The durability (0 to 1) of the tool the player would use on the object;
    // none when it needs no tool or the player has none.
    virtual std::optional<float> ToolDurability(platform::GameObject& target) const = 0;

    // Auto collect: the nearest object within the radius that can be used now
    // (one that needs a tool only when the player has one), passing over those
    // `skip` answers true for; null with none.
    virtual platform::GameObject* NearestAutoTarget(
        platform::Vector3 from, float radius, const std::function<bool(const platform::GameObject&)>& skip) const = 0;
    enum class AutoApproach { Used, Refused, Walking, Waiting, Unreachable };
    struct AutoUse {
        AutoApproach approach = AutoApproach::Refused;
        // The object takes more than one use (a tree, a stone, a wall).
        bool struck = false;
    };
    // One auto-collect use of the object: at once within reach, else a walk
    // there and a use on arrival; none when the object is not usable at all.
    virtual std::optional<AutoUse> UseAutoTarget(PlayerMainCharacterController& player, platform::GameObject& target) = 0;
    // The player broke off or walked away: the object last used hides its
    // progress and ends its use.
    virtual void Interrupt() = 0;
    // The clip events of the character's swing at a tree or a stone: the blow
    // lands on the clip's hit; at its end the work goes on (a press came during
    // the swing, or the key is still held) or ends.
    virtual void SwingHit() = 0;
    virtual void SwingCompleted() = 0;
    // The clip's "PlayInstrumentEffect": the tool in hand sends up its particles.
    virtual void SwingEffect() = 0;

protected:
    ~ILocationInteraction() = default;
    // The server answers Current() while it lives; null: none.
    static void Serve(platform::Object* server) { ServedInterface<ILocationInteraction>::Serve(server); }
};

} // namespace game
