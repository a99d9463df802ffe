#pragma once
// The trigger under the pointer, as the trigger input handlers report it. Held
// weakly per engine: a destroyed trigger reads as none.

namespace game::general {

class TriggerBase;

class TriggerUtility {
public:
    static TriggerBase* hoveredTrigger();
    static void SetHoveredTrigger(TriggerBase* trigger);
    static bool HasHoveredTrigger() { return hoveredTrigger() != nullptr; }
};

}  // namespace game::general
