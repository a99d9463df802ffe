#pragma once
// The base of every usable object on a location. It holds what the player
// character needs to choose, approach and use the object, keeps the object in
// the location's registry from its first frame until it is destroyed, counts
// the uses, and gives every completed use the same ending: the Interacted
// event and a TriggerUsedEvent on the bus (NotifyInteracted).
//
// Availability is answered by each object for its own item: objects of one
// class no longer share one cached answer (a stone that does not fit would
// otherwise refuse a log), so ResetAvailability has nothing to clear.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/locations/interactables/IInteractable.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class EventManager;
}

namespace game {

class GameManager;
class GameManagerExperienceController;
class GameManagerHintsController;
class GameManagerMapController;
class LocationSettings;

class InteractableObject : public platform::Behaviour, public IInteractable {
    HF_TYPE_BODY(InteractableObject)
public:
    // Scene settings.
    std::string name;
    RewardMultiplierType rewardMultiplier = RewardMultiplierType::MultiplierWithPremium;
    InteractableKind objectKind = InteractableKind::Level;
    std::vector<ToolKind> requiredTools;
    platform::WeakRef<platform::Transform> focusTransform;
    float minRange = 0;
    float maxRange = 0;
    std::vector<InteractionSpot> interactionSpots;
    std::int32_t toolWear = 1;
    InteractionKind interactionType = InteractionKind::PickUp;
    float interactionTime = 0;
    bool usable = true;

    platform::Event<InteractableObject&> Interacted;

    InteractableKind ObjectKind() const override { return objectKind; }
    platform::Vector3 Position() const override;
    float MinRange() const override { return minRange; }
    float MaxRange() const override { return maxRange; }
    const std::vector<InteractionSpot>& InteractionSpots() const override { return interactionSpots; }
    platform::Transform& FocusTransform() const override;
    InteractionKind InteractionType() const override { return interactionType; }
    // Without tools: one None, so no tool is demanded.
    const std::vector<ToolKind>& RequiredTools() override;
    std::int32_t ToolWear() const override { return toolWear; }
    platform::Sprite* Icon() override;
    bool CanInteract() const override { return usable && interactionType != InteractionKind::None; }
    // The name, or the scene object's name when it is empty.
    std::string Name() const override;
    float InteractionTime() const override { return interactionTime; }
    bool IsAvailable() override { return true; }
    // Whether a use may start now; objects with a passing state of their own
    // (a wall being wrecked, a shortcut breaking open) answer for it.
    virtual bool IsInteractionValid() const { return true; }
    void HideProgress() override;
    void Interact() override { ++interactionCount_; }
    void ResetAvailability() override {}
    void CompleteRequirements() override {}
    std::int32_t InteractCount() const override { return interactionCount_; }
    void SetInteractCount(std::int32_t value) { interactionCount_ = value; }
    SelectionMarkerController* SelectionMarker() override;

    // Raises Interacted, then publishes TriggerUsedEvent with the name as
    // stored (empty when only the object's name is used) and the location.
    void NotifyInteracted();

    // The game core's parts, or none without a game manager.
    static GameManager* Manager();
    static GameManagerExperienceController* Experience();
    static GameManagerHintsController* Hints();
    static GameManagerMapController* Location();
    static LocationSettings* Settings();
    static framework::EventManager* Bus();

    // The shared hand icon, loaded once ("icon_hand").
    static platform::Sprite* HandIcon();

protected:
    void Start() override;
    void OnDestroy() override;
    // Marks the object spent: unusable, "Untagged", its markers hidden.
    void MarkSpent(bool hideMiniMapMarker = true);

private:
    std::int32_t interactionCount_ = 0;
    std::vector<ToolKind> noTools_;
    platform::WeakRef<SelectionMarkerController> marker_;
    // The object's component list the last look-up for a marker saw: most
    // interactables have none, and the player asks every frame.
    std::uint32_t markerLookedUpAt_ = 0;
    bool markerLookedUp_ = false;
};
HF_TYPE(InteractableObject, "Survival.Interactables.InteractableObject",
        HF_BASES(platform::Behaviour, IInteractable), .module = "Game")
HF_RECORD(InteractableObject, name, rewardMultiplier, objectKind, requiredTools, focusTransform, minRange, maxRange,
          interactionSpots, toolWear, interactionType, interactionTime, usable)

} // namespace game
