#pragma once
// The player's trigger detector. The base puts its object on the layer
// raycasts ignore and asks the selector for the best trigger in range at once
// and then every 0.2 s; the 3D handler feeds it from a kinematic body and a
// trigger sphere, the 2D one from a kinematic 2D body and a trigger circle,
// both of the general settings' trigger use distance. Triggers in range are
// held weakly, so a destroyed trigger is never selected; a trigger with its
// own range handler is left to it.
//
// Every frame the selected trigger's input handler is asked whether its keys
// went down; when they did it is used, the selection is cleared and chosen
// again at once. While nothing is selected the choice runs every frame. A key
// press in the frame the selected trigger was already used or released (the
// same key read by the player's interaction action first) is that same press,
// and is not used again; so is a press that action spent on another object.

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/BestTriggerSelector.h"

namespace game::general {

class Player;
class TriggerBase;

class PlayerTriggerHandlerBase : public platform::Behaviour {
    HF_TYPE_BODY(PlayerTriggerHandlerBase)
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr float kRefreshSeconds = 0.2f;
    using SelectedListener = platform::Delegate<void(TriggerBase*, TriggerBase*)>;

    platform::WeakRef<Player> player;
    std::shared_ptr<const BestTriggerSelectorBase> selector;

    TriggerBase* SelectedTrigger() const { return selected_.Get(); }
    // Raises OnSelectedTriggerChanged(old, new) when the value changes.
    void SetSelectedTrigger(TriggerBase* trigger);
    void AddSelectedTriggerChanged(SelectedListener l) { selectedChanged_.Add(std::move(l)); }
    void RemoveSelectedTriggerChanged(const SelectedListener& l) { selectedChanged_.Remove(l); }

    // The live triggers in range, in the order they came.
    std::vector<TriggerBase*> TriggersInRange();
    // With a selector, the best of the triggers in range becomes the selected trigger.
    void UpdateSelectedTrigger();
    bool IsInRange(const TriggerBase* trigger);

    // This frame's key press went to something else (the player's interaction
    // action using an object without a trigger key): the selected trigger is
    // not used by it as well.
    static void TakeKeyPress();
    static bool KeyPressTaken();

    // The first trigger on the entering object or its descendants without its
    // own range handler joins (no duplicate test) and is told the player is in range.
    void AreaEnter(platform::GameObject& other);
    // ... is told the player left, and leaves again (its first entry).
    void AreaExit(platform::GameObject& other);

protected:
    void Awake() override;
    void Update() override;

private:
    platform::WeakRef<TriggerBase> selected_;
    std::vector<platform::WeakRef<TriggerBase>> triggersInRange_;
    platform::Event<TriggerBase*, TriggerBase*> selectedChanged_{platform::EventErrorPolicy::LogAndContinue};
};
HF_TYPE(PlayerTriggerHandlerBase, "Tessary.General.PlayerTriggerHandlerBase", HF_BASES(platform::Behaviour),
        .creatable = false)

class PlayerTriggerHandler : public PlayerTriggerHandlerBase {
    HF_TYPE_BODY(PlayerTriggerHandler)

protected:
    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};
HF_TYPE(PlayerTriggerHandler, "Tessary.General.PlayerTriggerHandler", HF_BASES(PlayerTriggerHandlerBase))

class PlayerTriggerHandler2D : public PlayerTriggerHandlerBase {
    HF_TYPE_BODY(PlayerTriggerHandler2D)

protected:
    void Awake() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;
};
HF_TYPE(PlayerTriggerHandler2D, "Tessary.General.PlayerTriggerHandler2D", HF_BASES(PlayerTriggerHandlerBase))

}  // namespace game::general
