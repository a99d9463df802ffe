#pragma once
// A wall or prop of a neighbour building that the player wrecks with a tool.
// Every strike bursts its particles, plays its hit sound and raises the
// class-wide OnHit; the last of `HitCount` strikes wrecks it: the location's
// noise grows by `Noise`, WallDestroyedEvent goes on the bus with its unique
// id, its mini-map marker goes out, its model set shows the wreck (played by
// the set's destroying object, or by the pool's "<name>_destroying" one), the
// container behind it shows, and everything it carries (the roof tiles above
// it) is hidden. A wall with a unique id keeps its wreck in the location's
// save; restored, it shows the wreck from its first frame, without noise.

#include <cstdint>
#include <string>
#include <vector>

#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/save/SavedObjectParts.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class GeneratorSelection;
class WallModelSet;

class AnothersWallObject : public InteractableObject, public ISavedStateFlags {
    HF_TYPE_BODY(AnothersWallObject)
public:
    static constexpr const char* kPoolSuffix = "_destroying";
    static constexpr const char* kDestroyTrigger = "destroy";

    AnothersWallObject() { interactionType = InteractionKind::WreckingWalls; }

    // Scene settings.
    std::int32_t HitCount = 5;
    std::int32_t Noise = 10;
    // A wall without a model set hides this model when it falls.
    platform::WeakRef<platform::GameObject> model;
    // Hidden with it (the roof groups it carries).
    std::vector<platform::WeakRef<platform::GameObject>> hideOnDestroy;
    // The identity its state is saved and announced under.
    std::string uniqueId;
    // Each strike's burst, removed after particleLifetime seconds; may be none.
    platform::WeakRef<platform::Prefab> particleTemplate;
    std::int32_t particleLifetime = 1;
    platform::WeakRef<platform::AudioClip> hitSound;

    // Raised with every wall struck, any wall of the location.
    static platform::Event<AnothersWallObject&>& OnHit();

    bool IsDestroyed() const { return destroyed_; }
    std::int32_t Strikes() const { return strikes_; }
    bool CanInteract() const override { return !destroyed_ && InteractableObject::CanInteract(); }
    bool IsInteractionValid() const override { return !destroyed_; }
    void Interact() override;
    void DestroyWall();
    // The wreck as the last strike or the location's record leaves it;
    // false changes nothing.
    void SetDestroyed(bool value);

    std::string UniqueName() const override { return uniqueId; }
    SavedStateFlags SavedFlags() const override { return {false, destroyed_}; }
    void ApplySavedFlags(const SavedStateFlags& flags) override;
    bool Savable() const override { return !uniqueId.empty(); }

protected:
    void Awake() override;
    void Start() override;

private:
    WallModelSet* Models() const;
    GeneratorSelection* Container() const;
    void Burst();
    void PlayWreck(WallModelSet& models);

    std::int32_t strikes_ = 0;
    bool destroyed_ = false;
    // The wall's own source, on the effects group; none plays the hit at the wall's place.
    platform::WeakRef<platform::AudioSource> sound_;
};
HF_TYPE(AnothersWallObject, "Survival.Raiders.AnothersWallObject", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(AnothersWallObject, InteractableObject, HitCount, Noise, model, hideOnDestroy, uniqueId,
                  particleTemplate, particleLifetime, hitSound)

} // namespace game
