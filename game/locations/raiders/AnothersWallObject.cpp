/*
 * Counts strikes on a wall and wrecks it once HitCount is reached. Interact reports each strike
 * and finally calls DestroyWall, which makes the noise, publishes the event and plays the wreck
 * before SetDestroyed applies the lasting change. A saved state enters directly at SetDestroyed
 * through ApplySavedFlags, so a wreck is restored without noise, event or animation.
 */
#include "game/locations/raiders/AnothersWallObject.h"

#include <exception>

#include "framework/events/EventManager.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/locations/noise/NoiseController.h"
#include "game/locations/noise/NoiseEvents.h"
#include "game/locations/raiders/GeneratorSelection.h"
#include "game/locations/raiders/NeighborObjectPool.h"
#include "game/locations/raiders/WallModelSet.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "ui/audio/AudioSettingsBehaviour.h"
#include "ui/audio/VolumeController.h"

namespace game {

// One event serves all walls and is built at first use; the argument tells listeners which wall
// was struck.
platform::Event<AnothersWallObject&>& AnothersWallObject::OnHit() {
    static platform::Event<AnothersWallObject&> event;
    return event;
}

WallModelSet* AnothersWallObject::Models() const { return GetComponentInChildren<WallModelSet>(true); }

GeneratorSelection* AnothersWallObject::Container() const { return GetComponent<GeneratorSelection>(); }

void AnothersWallObject::Awake() {
    sound_ = GetComponent<platform::AudioSource>();
    if (!sound_.Get()) return;
    // The strikes sound with the other effects: the sound volume and its mute reach them.
    try {
        audio::AudioSettingsBehaviour::Instance().RouteToSoundGroup(sound_.Get());
    } catch (const std::exception& error) {
        // A failed routing is only logged, and the wall keeps its sound source.
        platform::Log::Exception(error, this);
    }
}

void AnothersWallObject::Start() {
    // A saved state may have set destroyed_ before Start, so the models and the container follow
    // the flag instead of assuming an intact wall.
    if (WallModelSet* models = Models()) models->ShowState(destroyed_);
    if (GeneratorSelection* container = Container()) {
        if (destroyed_)
            container->ShowChosen();
        else
            container->HideChosen();
    }
    InteractableObject::Start();
}

void AnothersWallObject::Interact() {
    if (destroyed_) return;
    InteractableObject::Interact();
    Burst();
    ++strikes_;
    // Listeners run before the limit is checked: with HitCount 3, the third strike is reported
    // while the wall still stands, and then wrecks it.
    OnHit().Invoke(*this);
    if (strikes_ >= HitCount) DestroyWall();
}

void AnothersWallObject::Burst() {
    const platform::Transform& self = GetTransform();
    if (platform::Prefab* burst = particleTemplate.Get())
        if (platform::GameObject* made = platform::Instantiate(*burst, self.Position(), self.Rotation()))
            platform::Destroy(*made, static_cast<float>(particleLifetime));
    platform::AudioClip* clip = hitSound.Get();
    if (!clip) return;
    const float volume = audio::VolumeController::CurrentSoundVolume();
    if (platform::AudioSource* source = sound_.Get())
        source->PlayOneShot(*clip, volume);
    else
        platform::AudioSource::PlayClipAtPoint(*clip, self.Position(), volume);
}

void AnothersWallObject::SetDestroyed(bool value) {
    // The changes run only on the step from standing to wrecked. A repeated true does nothing
    // more, and false clears the flag without restoring models, tag or marker.
    if (value && !destroyed_) {
        // A spent object loses its tag; a wall that is saved keeps it, so its
        // wreck goes into the location's record.
        const std::string tag = GetGameObject().Tag();
        // The tag has to be read before this call, which removes it.
        MarkSpent();
        if (Savable()) GetGameObject().SetTag(tag);
        // MarkSpent hid a marker of the wall's own object; a child's goes out.
        if (MiniMapMarker* marker = GetComponentInChildren<MiniMapMarker>(true))
            if (&marker->GetGameObject() != &GetGameObject()) marker->GetGameObject().SetActive(false);
        if (GeneratorSelection* container = Container()) container->ShowChosen();
        if (WallModelSet* models = Models())
            models->ShowState(true);
        else if (platform::GameObject* shown = model.Get())
            shown->SetActive(false);
        for (const auto& carried : hideOnDestroy)
            if (platform::GameObject* object = carried.Get()) object->SetActive(false);
    }
    destroyed_ = value;
}

void AnothersWallObject::ApplySavedFlags(const SavedStateFlags& flags) { SetDestroyed(flags.StateFlag); }

void AnothersWallObject::PlayWreck(WallModelSet& models) {
    if (platform::GameObject* intact = models.intactModel.Get()) intact->SetActive(false);
    // The model set's own wreck object comes first; failing that, one from the pool is placed
    // where the wall stands. With neither, the intact model is still hidden but nothing is
    // animated.
    platform::GameObject* player = models.destroyingObject.Get();
    if (!player) {
        NeighborObjectPool* pool = NeighborObjectPool::Instance();
        player = pool ? pool->Get(Name() + kPoolSuffix) : nullptr;
        if (!player) return;
        player->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
        player->SetActive(true);
    }
    if (auto* animator = player->GetComponent<platform::Animator>())
        animator->SetTrigger(platform::Animator::StringToHash(kDestroyTrigger));
}

void AnothersWallObject::DestroyWall() {
    if (destroyed_) return;
    platform::Log::Info("[Raiders] " + Name() + " is wrecked", this);
    if (NoiseController* noise = NoiseController::Instance()) noise->AddNoise(Noise);
    if (framework::EventManager* bus = Bus()) bus->Publish(WallDestroyedEvent(uniqueId));
    if (WallModelSet* models = Models()) PlayWreck(*models);
    // The container keeps the variant it took on its first frame.
    if (GeneratorSelection* container = Container())
        if (container->ChosenIndex() < 0) container->Choose();
    SetDestroyed(true);
    // Comes last, so whoever is notified finds the wall already destroyed.
    NotifyInteracted();
}

} // namespace game
