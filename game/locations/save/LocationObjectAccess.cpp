/*
 * Finds the parts of a saved object by the part interfaces its components implement and hands them
 * out as non-owning handles. Containers are searched from the object downwards and characters
 * upwards, inactive objects included. Templates and tier changes get neutral answers here: no NPC,
 * no chest, no effect.
 */
#include "game/locations/save/LocationObjectAccess.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneFile.h"

namespace game {
namespace {

// A handle that does not own what it points at.
template <class T>
std::shared_ptr<T> Borrowed(T* part) {
    // The aliasing constructor with an empty owner stores just the pointer, so the handle deletes
    // nothing. A null part gives a handle that tests false.
    return std::shared_ptr<T>(std::shared_ptr<T>(), part);
}

} // namespace

std::shared_ptr<ISavedContainer> LocationObjectAccess::Container(platform::GameObject& object) {
    return Borrowed<ISavedContainer>(object.GetComponentInChildren<ISavedContainerComponent>(true));
}

bool LocationObjectAccess::HasContainerInteractable(platform::GameObject& object) {
    auto* container = object.GetComponentInChildren<ISavedContainerComponent>(true);
    return container && container->HasInteractable();
}

std::shared_ptr<ISavedCharacter> LocationObjectAccess::Character(platform::GameObject& object) {
    return Borrowed<ISavedCharacter>(object.GetComponentInParent<ISavedCharacterComponent>(true));
}

bool LocationObjectAccess::IsNpcTemplate(platform::Object& templateObject) {
    (void)templateObject;
    return false;
}

std::optional<std::int32_t> LocationObjectAccess::Tier(platform::GameObject& object) {
    if (auto* tier = object.GetComponent<ISavedTier>()) return tier->Tier();
    return std::nullopt;
}

void LocationObjectAccess::ApplyTier(platform::GameObject& object, std::int32_t tier) {
    (void)object;
    (void)tier;
}

platform::Object* LocationObjectAccess::ChestTemplate(std::string_view name) {
    (void)name;
    return nullptr;
}

} // namespace game
