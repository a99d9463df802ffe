#pragma once
// The base of the traps that guard bunker passages. A trap is disarmed by
// using it: its usable trigger opens the required-items panel, and once the
// player hands over the items the panel calls CompleteRequirements, which
// disarms it for good. The location record keeps the disarmed flag under
// UniqueName (IsOpen), so a trap restored as disarmed is disarmed on its first
// frame without the panel. A trap without a unique name keeps no record.
//
// A trap wakes tagged "DoorOpen" (a save tag, so a restore finds it) and arms
// itself ("Trap") on its first frame unless it is disarmed.

#include <string>

#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/save/SavedObjectParts.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Sprite;
}

namespace game {
namespace general {
class TriggerBase;
}

class TrapObject : public InteractableObject, public ISavedStateFlags {
    HF_TYPE_BODY(TrapObject)
public:
    static constexpr const char* kArmedTag = "Trap";
    static constexpr const char* kDisarmedTag = "DoorOpen";
    static constexpr const char* kIconName = "icon_craft";
    static constexpr const char* kEmptyNameText = "  UniqueName is empty. Please fill the field";

    // Scene settings.
    std::string uniqueName;

    virtual void Arm() {}
    virtual void Disarm() {}

    bool Disarmed() const { return disarmed_; }
    bool UsableByTrigger() const { return usableByTrigger_; }
    void SetUsableByTrigger(bool value) { usableByTrigger_ = value; }

    platform::Sprite* Icon() override { return CraftIcon(); }
    // Uses the trigger (its item window opens) and waits for the panel.
    void Interact() override;
    // The panel took the items: the trap is off for good.
    void CompleteRequirements() override;

    std::string UniqueName() const override { return uniqueName; }
    SavedStateFlags SavedFlags() const override { return {disarmed_, false}; }
    void ApplySavedFlags(const SavedStateFlags& flags) override;
    bool Savable() const override { return !uniqueName.empty(); }

    // The class-wide trap icon ("icon_craft"), loaded once.
    static platform::Sprite* CraftIcon();
    // A trap's use through its item trigger: the trigger's window opens for
    // the player and the inventory waits for `trap` to take the items.
    static void UseThroughTrigger(InteractableObject& trap, general::TriggerBase* trigger);

protected:
    void Awake() override;
    // Registration, then disarmed or armed as restored.
    void Start() override;

    general::TriggerBase* TrapTrigger() const { return trigger_.Get(); }
    bool Started() const { return started_; }

    bool disarmed_ = false;

private:
    platform::WeakRef<general::TriggerBase> trigger_;
    bool usableByTrigger_ = false;
    bool started_ = false;
};
HF_TYPE(TrapObject, "Survival.Interactables.TrapObject", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(TrapObject, InteractableObject, uniqueName)

} // namespace game
