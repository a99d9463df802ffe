#pragma once
// The trigger in use. The state is process-wide and outlives scene changes; the
// trigger is held weakly, so a destroyed one reads as none.

#include "ui/general/ManagerBase.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game::general {

class TriggerBase;

class TriggerManager : public ManagerBase<TriggerManager> {
    HF_TYPE_BODY(TriggerManager)
public:
    using Listener = platform::Delegate<void(TriggerBase*, TriggerBase*)>;

    static TriggerBase* CurrentTrigger();
    // Raises CurrentTriggerChanged(old, new) only when they are different objects.
    static void SetCurrentTrigger(TriggerBase* trigger);
    static void AddCurrentTriggerChanged(Listener listener);
    static void RemoveCurrentTriggerChanged(const Listener& listener);
};
HF_TYPE(TriggerManager, "Tessary.General.TriggerManager", HF_BASES(platform::Behaviour))

}  // namespace game::general
