#pragma once
// A wall or prop of a raiders' building that the player wrecks with a tool
// (the least of it the building needs): it takes `HitCount` strikes of one of
// its required tools; every strike raises the class-wide OnHit, and the last
// one destroys it: its model and every object it carries (the roof tiles
// above it) are hidden, RaidObjectDestroyedEvent goes on the bus with its
// name, and the location's noise grows by `Noise`. A wall with a unique id
// keeps its wreck in the location's save; restored, it falls quietly.

#include <cstdint>
#include <string>
#include <vector>

#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/save/SavedObjectParts.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class AnothersWallObject : public InteractableObject, public ISavedStateFlags {
    HF_TYPE_BODY(AnothersWallObject)
public:
    AnothersWallObject() { interactionType = InteractionKind::WreckingWalls; }

    // Scene settings.
    std::int32_t HitCount = 3;
    std::int32_t Noise = 10;
    // The wall's own model, hidden when it is destroyed.
    platform::WeakRef<platform::GameObject> model;
    // Hidden with it (the roof groups it carries).
    std::vector<platform::WeakRef<platform::GameObject>> hideOnDestroy;
    // The identity its state is saved under.
    std::string uniqueId;

    // Raised with every wall struck, any wall of the location.
    static platform::Event<AnothersWallObject&>& OnHit();

    bool IsDestroyed() const { return destroyed_; }
    std::int32_t Strikes() const { return strikes_; }
    bool CanInteract() const override { return !destroyed_ && InteractableObject::CanInteract(); }
    bool IsInteractionValid() const override { return !destroyed_; }
    void Interact() override;
    void DestroyWall();

    std::string UniqueName() const override { return uniqueId; }
    SavedStateFlags SavedFlags() const override { return {false, destroyed_}; }
    void ApplySavedFlags(const SavedStateFlags& flags) override;
    bool Savable() const override { return !uniqueId.empty(); }

private:
    void ShowDestroyed();

    std::int32_t strikes_ = 0;
    bool destroyed_ = false;
};
HF_TYPE(AnothersWallObject, "Survival.Raiders.AnothersWallObject", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(AnothersWallObject, InteractableObject, HitCount, Noise, model, hideOnDestroy, uniqueId)

} // namespace game
