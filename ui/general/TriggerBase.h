#pragma once
// A usable scene object. The current trigger is the one in use (at most one in
// the game); destroying it clears the current trigger, so the trigger manager
// never hands out a destroyed trigger.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game::general {

class TriggerBase : public platform::Behaviour {
    HF_TYPE_BODY(TriggerBase)
public:
    // Whether this is the trigger in use.
    bool IsActive() const;
    // The player uses (or stops using) this trigger: the use handlers of its
    // object (ITriggerUseHandler) are asked in turn until one answers true.
    void Use(platform::GameObject* player);
    void UnUse(platform::GameObject* player);

protected:
    void OnDestroy() override;
};
HF_TYPE(TriggerBase, "Tessary.General.TriggerBase", HF_BASES(platform::Behaviour), .creatable = false)

}  // namespace game::general
