#pragma once
// A broken power generator that opens a set of doors once repaired. Its use
// opens its trigger's item window; when the window has taken the items
// (CompleteRequirements), or when a saved running generator is restored
// (OpenSilently), it starts: its particles and its "Start" animation play, it
// asks for no more items, opens every door of its list and hides the objects
// of its hide list. Its doors cannot be used by hand.
//
// A door entry whose object carries no DoorObject is reported when the
// generator wakes and left out of the list.

#include <vector>

#include "game/locations/doors/DoorObject.h"
#include "platform/assets/Sprite.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
class ParticleSystem;
} // namespace platform

namespace game {

class DoorPowerGenerator : public DoorObject {
    HF_TYPE_BODY(DoorPowerGenerator)
public:
    static constexpr const char* kCraftIconName = "icon_craft";

    // Scene settings.
    std::vector<platform::WeakRef<platform::GameObject>> doorObjects;
    std::vector<platform::WeakRef<platform::ParticleSystem>> particles;
    platform::WeakRef<platform::Animator> animator;
    std::vector<platform::WeakRef<platform::GameObject>> hideOnStart;
    platform::Sprite* icon = nullptr;

    platform::Sprite* Icon() override { return icon ? icon : CraftIcon(); }
    void Interact() override;
    void CompleteRequirements() override { StartGenerator(); }
    void OpenSilently() override { StartGenerator(); }

    // The doors found when it woke, one per door object that carries one.
    const std::vector<platform::WeakRef<DoorObject>>& Doors() const { return doors_; }

    // The class-wide "icon_craft", loaded once.
    static platform::Sprite* CraftIcon();

protected:
    void Awake() override;

private:
    void StartGenerator();

    std::vector<platform::WeakRef<DoorObject>> doors_;
};
HF_TYPE(DoorPowerGenerator, "Survival.Interactables.DoorPowerGenerator", HF_BASES(DoorObject), .module = "Game")
HF_RECORD_DERIVED(DoorPowerGenerator, DoorObject, doorObjects, particles, animator, hideOnStart, icon)

} // namespace game
