#pragma once
// A usable scene object: a workbench, a container, a door, a person. Using it
// makes it the current trigger (at most one in the game, TriggerManager),
// optionally keeps its object on the player-input limit stack, and tells the
// use handlers of its object (ITriggerUseHandler); releasing it reverses that.
// Whether the player is near is the range handler's answer (a component on the
// object or below it, found on first use) or, without one, the flag the
// player's trigger handler sets.
//
// Destroying the current trigger releases it by the forced path (no CanUnUse
// test, so nothing it holds stays behind) and destroys its input and range
// handlers; any other trigger goes without further effect.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::general {

class ITriggerRangeHandler;
class Player;

class TriggerBase : public platform::Behaviour {
    HF_TYPE_BODY(TriggerBase)
public:
    // Use the trigger as soon as a player comes in range.
    bool useWhenInRange = false;
    // While in use, the trigger's object is on the player-input limit stack.
    bool blockPlayerInput = false;

    // Whether this is the trigger in use.
    bool IsActive() const;

    // With a range handler, whether it holds the current player; else the flag.
    virtual bool InRange();
    virtual void SetInRange(bool value) { inRange_ = value; }

    // UnUse when in use, else Use. The forms without a player take the current player.
    virtual bool Toggle();
    virtual bool Toggle(Player* player);
    // False when disabled or out of range; else true when in use; else whether
    // interface input may reach the trigger's object.
    virtual bool CanUse(Player* player);
    // Enabled, in range, in use and reachable by interface input.
    virtual bool CanUnUse(Player* player);
    bool Use() { return Use(CurrentPlayer()); }
    bool UnUse() { return UnUse(CurrentPlayer()); }
    virtual bool Use(Player*) { return false; }
    virtual bool UnUse(Player*) { return false; }
    virtual void DoVisuals() {}
    virtual void UndoVisuals() {}
    // In range; with useWhenInRange, used at once.
    virtual void OnPlayerEnterRange(Player* player);
    // Released first when in use; then out of range.
    virtual void OnPlayerExitRange(Player* player);
    // The player-input limit when asked, then the use handlers.
    virtual void NotifyTriggerUsed(Player* player);
    virtual void NotifyTriggerUnUsed(Player* player);

    // The range handler on the object or below it; null without one.
    ITriggerRangeHandler* RangeHandler();
    // The frame the trigger was last used or released in (-1: never). A key
    // press read by two paths in one frame (the trigger's key and the
    // player's interaction action) is one press: see PlayerTriggerHandlerBase.
    int LastChangeFrame() const { return lastChangeFrame_; }

    static Player* CurrentPlayer();

    // The release that skips CanUnUse: the current trigger goes and the use handlers are told.
    virtual void ForceUnUse();

protected:
    void OnDestroy() override;
    void MarkChanged();

private:
    void Notify(Player* player, bool used);

    bool inRange_ = false;
    platform::WeakRef<platform::Behaviour> rangeHandler_;
    int lastChangeFrame_ = -1;
};
HF_TYPE(TriggerBase, "Tessary.General.TriggerBase", HF_BASES(platform::Behaviour), .creatable = false)
HF_RECORD(TriggerBase, useWhenInRange, blockPlayerInput)

}  // namespace game::general
