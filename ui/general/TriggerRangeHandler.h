#pragma once
// A trigger's own range: a trigger sphere of `radius` on a kinematic body,
// on the layer raycasts ignore. A player entering it is listed (again when it
// enters twice) and the trigger it serves (on its object or the nearest
// parent) hears OnPlayerEnterRange; leaving removes one entry. A trigger with
// its own range is not tracked by the player's trigger handler, so it is used
// by a click, by useWhenInRange or by code, never by the selected-trigger key.
// TriggerRangeHandler2D does the same with a circle and 2D players, without
// callbacks.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/ITriggerRangeHandler.h"

namespace platform {
class CircleCollider2D;
class SphereCollider;
}  // namespace platform

namespace game::general {

class TriggerBase;

class TriggerRangeHandler : public platform::Behaviour, public ITriggerRangeHandler {
    HF_TYPE_BODY(TriggerRangeHandler)
public:
    static constexpr int kIgnoreRaycastLayer = 2;

    float radius = 10.0f;
    platform::Event<> OnPlayerEntered{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> OnPlayerExited{platform::EventErrorPolicy::LogAndContinue};

    // The live players in range, in the order they came (a player that entered twice twice).
    std::vector<Player*> GetPlayersInRange() override;
    bool IsPlayerInRange(const Player* player) override;
    // Stores the radius and sizes the sphere when it exists.
    void SetRadius(float value);
    TriggerBase* Trigger() const { return trigger_.Get(); }

    // What the sphere reports; public so tests may feed it directly.
    void PlayerEntered(Player& player);
    void PlayerExited(Player& player);

protected:
    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    std::vector<platform::WeakRef<Player>> players_;
    platform::WeakRef<platform::SphereCollider> sphere_;
    platform::WeakRef<TriggerBase> trigger_;
};
HF_TYPE(TriggerRangeHandler, "Tessary.General.TriggerRangeHandler", HF_BASES(platform::Behaviour))
HF_RECORD(TriggerRangeHandler, radius)

class TriggerRangeHandler2D : public platform::Behaviour, public ITriggerRangeHandler {
    HF_TYPE_BODY(TriggerRangeHandler2D)
public:
    float radius = 10.0f;

    std::vector<Player*> GetPlayersInRange() override;
    bool IsPlayerInRange(const Player* player) override;

protected:
    void Awake() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;

private:
    std::vector<platform::WeakRef<Player>> players_;
    platform::WeakRef<platform::CircleCollider2D> circle_;
    platform::WeakRef<TriggerBase> trigger_;
};
HF_TYPE(TriggerRangeHandler2D, "Tessary.General.TriggerRangeHandler2D", HF_BASES(platform::Behaviour))
HF_RECORD(TriggerRangeHandler2D, radius)

}  // namespace game::general
