/*
 * Supplies the shared answers of usable objects: it enrols each one with the location on start and
 * withdraws it on destruction, fills in defaults for unset fields, and reports uses. The manager,
 * its controllers and the event bus are reached through helpers that return null when their owner
 * is absent, so callers test the result before using it.
 */
#include "game/locations/interactables/InteractableObject.h"

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerHintsController.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/locations/hud/InteractionProgressUI.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/root/SelectionMarkerController.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace game {

void InteractableObject::Start() {
    if (LocationSettings* location = LocationSettings::Instance()) location->AddInteractable(*this);
}

void InteractableObject::OnDestroy() {
    if (LocationSettings* location = LocationSettings::Instance()) location->RemoveInteractable(*this);
}

platform::Vector3 InteractableObject::Position() const { return GetTransform().Position(); }

platform::Transform& InteractableObject::FocusTransform() const {
    platform::Transform* focus = focusTransform.Get();
    return focus ? *focus : GetTransform();
}

const std::vector<ToolKind>& InteractableObject::RequiredTools() {
    if (!requiredTools.empty()) return requiredTools;
    // The list handed out is never empty: an object without tools reports the single entry None.
    // It is a member because the caller receives a reference.
    if (noTools_.empty()) noTools_.push_back(ToolKind::None);
    return noTools_;
}

platform::Sprite* InteractableObject::Icon() { return HandIcon(); }

platform::Sprite* InteractableObject::HandIcon() {
    // Loaded on the first call and shared by all objects; whatever that load returned is kept,
    // with no second attempt.
    static platform::Sprite* icon = platform::Resources::Load<platform::Sprite>("icon_hand");
    return icon;
}

std::string InteractableObject::Name() const { return name.empty() ? GetGameObject().Name() : name; }

void InteractableObject::HideProgress() {
    if (InteractionProgressUI* progress = InteractionProgressUI::Instance()) progress->Hide();
}

SelectionMarkerController* InteractableObject::SelectionMarker() {
    if (marker_.Get() || platform::IsDestroyed(this)) return marker_.Get();
    const std::uint32_t revision = GetGameObject().ComponentsRevision();
    // A failed search is remembered together with the component revision, so repeated calls cost
    // no new search. Once the revision differs from the stored one, the object is searched again,
    // which lets a marker added later be found.
    if (markerLookedUp_ && markerLookedUpAt_ == revision) return nullptr;
    marker_ = GetComponent<SelectionMarkerController>();
    markerLookedUp_ = true;
    markerLookedUpAt_ = revision;
    return marker_.Get();
}

// Direct subscribers run first, then the bus gets the event. It carries the name field as set,
// without the fallback to the object's name that Name() applies, and an empty location when there
// is no manager.
void InteractableObject::NotifyInteracted() {
    if (Interacted.Count() > 0) Interacted(*this);
    GameManagerMapController* map = Location();
    if (framework::EventManager* bus = Bus())
        bus->Publish(TriggerUsedEvent(name, map ? map->CurrentLocation() : std::string()));
}

// Retires the object after its last use: it becomes unusable, loses its tag and has its selection
// marker hidden. With hideMiniMapMarker false, the mini-map marker is not told to hide; only its
// visible flag is cleared.
void InteractableObject::MarkSpent(bool hideMiniMapMarker) {
    usable = false;
    GetGameObject().SetTag("Untagged");
    if (SelectionMarkerController* marker = SelectionMarker()) marker->Hide();
    if (MiniMapMarker* mini = GetComponent<MiniMapMarker>()) {
        if (hideMiniMapMarker)
            mini->Hide();
        else
            mini->visible = false;
    }
}

GameManager* InteractableObject::Manager() { return GameManager::Instance(); }

GameManagerExperienceController* InteractableObject::Experience() {
    GameManager* manager = Manager();
    return manager ? &manager->Experience() : nullptr;
}

GameManagerHintsController* InteractableObject::Hints() {
    GameManager* manager = Manager();
    return manager ? &manager->Hints() : nullptr;
}

GameManagerMapController* InteractableObject::Location() {
    GameManager* manager = Manager();
    return manager ? &manager->Map() : nullptr;
}

LocationSettings* InteractableObject::Settings() { return LocationSettings::Instance(); }

framework::EventManager* InteractableObject::Bus() {
    // The game core's bus takes precedence; the framework's is the fallback when that core is
    // absent or has no bus yet.
    if (GameCore* core = GameCore::Instance())
        if (framework::EventManager* bus = core->Bus()) return bus;
    if (framework::ArchitectureCore* core = framework::ArchitectureCore::Instance()) return core->GetEventManager();
    return nullptr;
}

} // namespace game
