#pragma once
// The player's trigger detector: a kinematic body without gravity and a trigger
// sphere whose radius is the general settings' trigger use distance, on the
// layer raycasts ignore. Triggers that enter it join the triggers in range,
// held weakly so that a destroyed trigger is never selected.

#include <memory>
#include <vector>

#include "ui/general/BestTriggerSelector.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::general {

class Player;
class TriggerBase;

class PlayerTriggerHandler : public platform::Behaviour {
    HF_TYPE_BODY(PlayerTriggerHandler)
public:
    static constexpr int kIgnoreRaycastLayer = 2;

    platform::WeakRef<Player> player;
    std::shared_ptr<const BestTriggerSelectorBase> selector;

    TriggerBase* SelectedTrigger() const { return selected_.Get(); }
    // The live triggers in range, in the order they came.
    std::vector<TriggerBase*> TriggersInRange();
    // Asks the selector for the best of the triggers in range.
    void UpdateSelectedTrigger();
    bool IsInRange(const TriggerBase* trigger);

protected:
    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    static TriggerBase* TriggerOf(platform::Collider& other);

    platform::WeakRef<TriggerBase> selected_;
    std::vector<platform::WeakRef<TriggerBase>> triggersInRange_;
};
HF_TYPE(PlayerTriggerHandler, "Tessary.General.PlayerTriggerHandler", HF_BASES(platform::Behaviour))

}  // namespace game::general
