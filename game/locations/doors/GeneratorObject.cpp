#include "game/locations/doors/GeneratorObject.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "game/core/prefs/PrefsX.h"
#include "game/locations/scene/SpawnZoneTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/localization/LocalizationManager.h"

namespace game {

platform::Sprite* GeneratorObject::GeneratorIcon() {
    static platform::Sprite* icon = platform::Resources::Load<platform::Sprite>(kCraftIconName);
    return icon;
}

void GeneratorObject::Awake() {
    GetGameObject().SetTag(kClosedTag);
    interactionType = InteractionKind::Interacting;
    GeneratorIcon();
    for (const auto& system : particles)
        if (platform::ParticleSystem* effect = system.Get()) effect->Stop();
}

void GeneratorObject::Interact() {
    if (!usable || isOpen_) return;
    usable = false;
    StartRoutine(UseRoutine());
    NotifyInteracted();
    InteractableObject::Interact();
}

platform::Routine GeneratorObject::UseRoutine() {
    const platform::WeakRef<GeneratorObject> self(this);
    co_await platform::WaitSeconds(kOpenDelay);
    if (GeneratorObject* generator = self.Get()) generator->CompleteInteraction();
}

void GeneratorObject::CompleteInteraction() {
    if (isOpen_) return;
    GetGameObject().SetTag(kOpenTag);
    isOpen_ = true;
    StartGenerator();
    usable = false;
    if (SpawnZoneTrigger* zone = spawnZone.Get()) zone->StartSpawning();
    LogState("started");
}

void GeneratorObject::OpenSilently() {
    isOpen_ = true;
    StartGenerator();
    usable = false;
    GetGameObject().SetTag(kOpenTag);
}

void GeneratorObject::StartGenerator() {
    for (const auto& entry : lights)
        if (platform::Light* light = entry.Get()) light->intensity = kLightIntensity;
    for (const auto& system : particles)
        if (platform::ParticleSystem* effect = system.Get()) effect->Play();
    if (platform::Animator* machine = animator.Get()) machine->SetTrigger("Start");
    PrefsX::SetBool(kBattlePreference, true);
    GameCore* core = GameCore::Instance();
    if (framework::EventManager* bus = core ? core->Bus() : nullptr)
        bus->Publish(MessageEvent(platform::LocalizationManager::GetTranslation(kMessageTerm)));
}

} // namespace game
