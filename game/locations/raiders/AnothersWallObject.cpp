#include "game/locations/raiders/AnothersWallObject.h"

#include "framework/events/EventManager.h"
#include "game/locations/noise/NoiseController.h"
#include "game/locations/noise/NoiseEvents.h"
#include "platform/runtime/Log.h"

namespace game {

platform::Event<AnothersWallObject&>& AnothersWallObject::OnHit() {
    static platform::Event<AnothersWallObject&> event;
    return event;
}

void AnothersWallObject::Interact() {
    if (destroyed_) return;
    InteractableObject::Interact();
    ++strikes_;
    OnHit().Invoke(*this);
    if (strikes_ >= HitCount) DestroyWall();
}

void AnothersWallObject::DestroyWall() {
    if (destroyed_) return;
    destroyed_ = true;
    MarkSpent();
    if (platform::GameObject* shown = model.Get()) shown->SetActive(false);
    for (const auto& carried : hideOnDestroy)
        if (platform::GameObject* object = carried.Get()) object->SetActive(false);
    platform::Log::Info("[Raiders] " + Name() + " is wrecked", this);
    if (framework::EventManager* bus = Bus()) bus->Publish(RaidObjectDestroyedEvent(Name()));
    if (NoiseController* noise = NoiseController::Instance()) noise->AddNoise(Noise);
    NotifyInteracted();
}

} // namespace game
