#include "game/locations/doors/DoorPowerGenerator.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

platform::Sprite* DoorPowerGenerator::CraftIcon() {
    static platform::Sprite* craft = platform::Resources::Load<platform::Sprite>(kCraftIconName);
    return craft;
}

void DoorPowerGenerator::Awake() {
    TakeTrigger();
    GetGameObject().SetTag(kClosedTag);
    interactionType = InteractionKind::Interacting;
    CraftIcon();
    for (const auto& system : particles)
        if (platform::ParticleSystem* effect = system.Get()) effect->Stop();
    doors_.clear();
    for (std::size_t index = 0; index < doorObjects.size(); ++index) {
        platform::GameObject* object = doorObjects[index].Get();
        DoorObject* door = object ? object->GetComponent<DoorObject>() : nullptr;
        if (!door) {
            platform::Log::Error("[Doors] The generator \"" + GetGameObject().Name() + "\" has no door at entry " +
                                     std::to_string(index) + (object ? " (\"" + object->Name() + "\")" : std::string()) +
                                     ": the entry is left out",
                                 this);
            continue;
        }
        door->usable = false;
        doors_.emplace_back(door);
    }
}

void DoorPowerGenerator::Interact() {
    if (hasTrigger_) UseTrigger();
}

void DoorPowerGenerator::StartGenerator() {
    GetGameObject().SetTag(kOpenTag);
    isOpen_ = true;
    for (const auto& system : particles)
        if (platform::ParticleSystem* effect = system.Get()) effect->Play();
    if (platform::Animator* machine = animator.Get()) machine->SetTrigger("Start");
    usable = false;
    hasTrigger_ = false;
    for (const auto& entry : doors_)
        if (DoorObject* door = entry.Get()) door->Open();
    for (const auto& hidden : hideOnStart)
        if (platform::GameObject* object = hidden.Get()) object->SetActive(false);
    LogState("started");
}

} // namespace game
