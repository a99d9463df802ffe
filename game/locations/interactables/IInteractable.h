#pragma once
// What the player character asks of every usable object on a location: how to
// choose it, approach it and use it. Twenty operations, in the order callers
// rely on; InteractableObject answers all of them and derived objects override
// what they need.

#include <cstdint>
#include <string>
#include <vector>

#include "game/locations/interactables/InteractableTypes.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class Sprite;
class Transform;
} // namespace platform

namespace game {

class SelectionMarkerController;

class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual InteractableKind ObjectKind() const = 0;
    virtual platform::Vector3 Position() const = 0;
    virtual float MinRange() const = 0;
    virtual float MaxRange() const = 0;
    virtual const std::vector<InteractionSpot>& InteractionSpots() const = 0;
    virtual platform::Transform& FocusTransform() const = 0;
    virtual InteractionKind InteractionType() const = 0;
    virtual const std::vector<ToolKind>& RequiredTools() = 0;
    virtual std::int32_t ToolWear() const = 0;
    virtual platform::Sprite* Icon() = 0;
    virtual bool CanInteract() const = 0;
    virtual std::string Name() const = 0;
    virtual float InteractionTime() const = 0;
    virtual bool IsAvailable() = 0;
    virtual void HideProgress() = 0;
    virtual void Interact() = 0;
    virtual void ResetAvailability() = 0;
    virtual void CompleteRequirements() = 0;
    virtual std::int32_t InteractCount() const = 0;
    virtual SelectionMarkerController* SelectionMarker() = 0;

protected:
    IInteractable() = default;
};
HF_TYPE(IInteractable, "Survival.Interactables.IInteractable", HF_NO_BASES, .module = "Game")

} // namespace game
