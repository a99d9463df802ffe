#pragma once
// Marks the player's object. When it wakes it makes the child that detects
// nearby triggers and becomes the current player; it switches its
// input-receiving children on and off as the player-input stack changes (the
// game finds its own side of the player on the same object). Destroying a
// player clears the current player only when it is the current one, so a
// second player going away never drops the real one.

#include <memory>
#include <vector>

#include "ui/general/BestTriggerSelector.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::general {

class PlayerTriggerHandlerBase;

// Components that react to the player's own controls.
class IPlayerInputCallbacks {
public:
    virtual ~IPlayerInputCallbacks() = default;
    virtual void SetInputActive(bool enable) = 0;
};

class Player : public platform::Behaviour {
    HF_TYPE_BODY(Player)
public:
    PlayerTriggerHandlerBase* TriggerHandler() const { return triggerHandler.Get(); }
    // Shared with the content that set it; may be null.
    std::shared_ptr<const BestTriggerSelectorBase> bestTriggerSelector;

    // Every IPlayerInputCallbacks on the object and its descendants, inactive
    // ones included, gets SetInputActive(!isInputLimited) in the order found.
    virtual void SetInputLimited(bool isInputLimited);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // A child "_TriggerHandler" at the player's origin with a PlayerTriggerHandler.
    virtual void CreateTriggerHandler();
    // The child under the player's origin, named so, holding a new handler of type H.
    template <class H>
    H& MakeTriggerHandler(const char* name);

    platform::WeakRef<PlayerTriggerHandlerBase> triggerHandler;
    std::vector<IPlayerInputCallbacks*> inputCallbacksBuffer;
};
HF_TYPE(Player, "Tessary.General.Player", HF_BASES(platform::Behaviour))

// A player on a 2D plane: its trigger handler "_TriggerHandler2D" detects with a circle.
class Player2D : public Player {
    HF_TYPE_BODY(Player2D)

protected:
    void CreateTriggerHandler() override;
};
HF_TYPE(Player2D, "Tessary.General.Player2D", HF_BASES(Player))

}  // namespace game::general
