#pragma once
// A free-standing electric trap. Once disarmed it stays disarmed in every later
// game start and visit, whatever the location record says: the preferences
// store keeps true under its unique name. A trap without a unique name is
// reported when it wakes and keeps nothing: one shared entry would disarm
// every other unnamed trap for good. A disarmed box is spent: it cannot be
// used again, so it never takes its items twice.

#include <string>

#include "game/locations/interactables/InteractableObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class AudioSource;
class GameObject;
class Sprite;
} // namespace platform

namespace game {
namespace general {
class TriggerBase;
}

class ElectricTrapObject : public InteractableObject {
    HF_TYPE_BODY(ElectricTrapObject)
public:
    static constexpr const char* kEmptyNameText = "  UniqueName is empty: its disarming is not kept";

    // Scene settings.
    platform::WeakRef<platform::GameObject> partA;
    platform::WeakRef<platform::GameObject> partB;
    std::string uniqueName;

    void Arm();
    void Disarm();
    bool Disarmed() const { return disarmed_; }
    bool UsableByTrigger() const { return usableByTrigger_; }
    void SetUsableByTrigger(bool value) { usableByTrigger_ = value; }

    platform::Sprite* Icon() override;
    void Interact() override;
    void CompleteRequirements() override { Disarm(); }

protected:
    void Awake() override;

private:
    platform::WeakRef<general::TriggerBase> trigger_;
    platform::WeakRef<platform::AudioSource> sound_;
    bool usableByTrigger_ = false;
    bool disarmed_ = false;
};
HF_TYPE(ElectricTrapObject, "Survival.Interactables.ElectricTrapObject", HF_BASES(InteractableObject),
        .module = "Game")
HF_RECORD_DERIVED(ElectricTrapObject, InteractableObject, partA, partB, uniqueName)

} // namespace game
