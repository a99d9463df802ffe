#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
// Toggles join while they are enabled; the group holds them weakly.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

class Toggle;

class ToggleGroup : public Behaviour {
    HF_TYPE_BODY(ToggleGroup)
public:
    bool allowSwitchOff = false;

    // The toggles that are on, in hierarchy order.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns every other member off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    // With more than one toggle on, keeps the first on; with none on and
    // switching off not allowed, turns the first on.
    void EnsureValidState();

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    std::vector<Toggle*> Toggles() const;

    void Start() override;

private:
    std::vector<WeakRef<Toggle>> toggles_;
};

HF_TYPE(ToggleGroup, "Platform.UI.ToggleGroup", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(ToggleGroup, allowSwitchOff)

// True when a comes before b in a pre-order walk of their scene's hierarchy.
bool HierarchyOrderLess(const Component& a, const Component& b);

}  // namespace platform
