#pragma once
// A door, gate or door-like machine on a location, closed or open. Opening
// plays its sound and animation, deactivates what blocks the passage, switches
// its navigation obstacle off, makes it unusable, re-tags it "DoorOpen" and
// gives its state renderer the open material; closing reverses the state
// (the blockers stay down).
//
// A plain use opens it one second of game time later. A door with a trigger
// hands the use to the trigger's item window instead and opens when the
// window calls CompleteRequirements. The location record keeps the open flag
// and HasTrigger under UniqueName; a door without a unique name keeps no record.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/save/SavedObjectParts.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class AudioSource;
class Animation;
class GameObject;
class Material;
class NavMeshObstacle;
class Renderer;
class Sprite;
} // namespace platform

namespace game {
namespace general {
class TriggerBase;
}

class DoorObject : public InteractableObject, public ISavedStateFlags {
    HF_TYPE_BODY(DoorObject)
public:
    static constexpr float kOpenDelay = 1.0f;
    static constexpr const char* kOpenTag = "DoorOpen";
    static constexpr const char* kClosedTag = "Resource";
    static constexpr const char* kIconName = "icon_opendoor";
    static constexpr const char* kEmptyNameText = "  UniqueName is empty. Please fill the field.";
    static constexpr const char* kNoneTypeError = "Дверь не может быть открыта так как InteractionType None";

    // Scene settings.
    platform::WeakRef<platform::Renderer> stateRenderer;
    std::shared_ptr<platform::Material> openMaterial;
    std::shared_ptr<platform::Material> closedMaterial;
    std::string uniqueName;
    platform::WeakRef<platform::NavMeshObstacle> obstacle;
    std::vector<platform::WeakRef<platform::GameObject>> blockers;

    // The full opening: sound, animation, the open state, the listener.
    virtual void Open();
    // The opening without sound and without the listener.
    virtual void OpenSilently();
    virtual void Close();
    // True opens silently; either way the flag takes the value (false leaves the looks alone).
    void SetOpen(bool open);

    bool IsOpen() const { return isOpen_; }
    void SetIsOpen(bool open) { isOpen_ = open; }
    bool HasTrigger() const { return hasTrigger_; }
    void SetHasTrigger(bool value) { hasTrigger_ = value; }
    // Whether a one-second opening is under way.
    bool OpeningPending() const { return opening_.IsRunning(); }

    platform::Sprite* Icon() override { return DoorIcon(); }
    void Interact() override;
    // Called by the item window once the door's items were spent.
    void CompleteRequirements() override { Open(); }

    // The location record's view of the door.
    std::string UniqueName() const override { return uniqueName; }
    SavedStateFlags SavedFlags() const override { return {isOpen_, hasTrigger_}; }
    void ApplySavedFlags(const SavedStateFlags& flags) override;
    bool Savable() const override { return !uniqueName.empty(); }

    // The class-wide door icon ("icon_opendoor"), loaded once.
    static platform::Sprite* DoorIcon();

protected:
    void Awake() override;
    void Start() override;

    // Wake: each step on its own, so the kinds with their own wake pick theirs.
    void LogEmptyName(const char* text) const;
    void TakeTrigger();
    void TakeDoorSound();
    void ShowClosedMaterial();

    // Uses the door's trigger for the current player (its item window opens)
    // and makes this object the window's pending interactable.
    void UseTrigger();
    // The animation controller's trigger when there is one, else the legacy
    // animation's default clip.
    void PlayOpenAnimation();
    // A named clip of the legacy animation, when the door has one.
    void PlayLegacyClip(const char* clip);
    // When open: the legacy clip, the door sound when asked, then the closed state.
    void CloseWithClip(const char* clip, bool playSound);
    void SetAnimatorTrigger(const char* trigger);
    // The open state: flag, blockers down, obstacle off, unusable, tag, material.
    void MarkOpen();
    // The closed state: flag, obstacle on, usable, tag, material.
    void MarkClosed();
    platform::AudioSource* DoorSound() const { return doorSound_.Get(); }
    general::TriggerBase* DoorTrigger() const { return trigger_.Get(); }
    // Registers in the location's interactables unless already there.
    void Register();
    // "[Doors] <unique name, else the object's name> <what>", at info level.
    void LogState(const char* what) const;

    bool isOpen_ = false;
    bool hasTrigger_ = false;

private:
    platform::Routine OpenAfterDelay();
    platform::Animation* LegacyAnimation();

    platform::WeakRef<general::TriggerBase> trigger_;
    platform::WeakRef<platform::AudioSource> doorSound_;
    platform::WeakRef<platform::Animation> legacy_;
    bool legacySearched_ = false;
    platform::RoutineHandle opening_;
};
HF_TYPE(DoorObject, "Survival.Interactables.DoorObject", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(DoorObject, InteractableObject, stateRenderer, openMaterial, closedMaterial, uniqueName, obstacle,
                  blockers)

} // namespace game
