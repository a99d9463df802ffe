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

void AnothersWallObject::ShowDestroyed() {
    destroyed_ = true;
    // A spent object loses its tag; a wall that is saved keeps it, so its
    // wreck goes into the location's record.
    const std::string tag = GetGameObject().Tag();
    MarkSpent();
    if (Savable()) GetGameObject().SetTag(tag);
    if (platform::GameObject* shown = model.Get()) shown->SetActive(false);
    for (const auto& carried : hideOnDestroy)
        if (platform::GameObject* object = carried.Get()) object->SetActive(false);
}

void AnothersWallObject::ApplySavedFlags(const SavedStateFlags& flags) {
    if (flags.StateFlag && !destroyed_) ShowDestroyed();
}

void AnothersWallObject::DestroyWall() {
    if (destroyed_) return;
    ShowDestroyed();
    platform::Log::Info("[Raiders] " + Name() + " is wrecked", this);
    if (framework::EventManager* bus = Bus()) bus->Publish(RaidObjectDestroyedEvent(Name()));
    if (NoiseController* noise = NoiseController::Instance()) noise->AddNoise(Noise);
    NotifyInteracted();
}

} // namespace game
