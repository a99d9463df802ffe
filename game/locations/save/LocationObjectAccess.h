#pragma once
// How the location save manager finds the parts of a saved object: its
// container (on the object or a child), its character (on the object or a
// parent), its enemy tier, and the templates of chests and enemy loot.
//
// The default finds components that implement the part interfaces
// themselves. A handle returned here is valid until the object is destroyed;
// the manager uses it within one call.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "game/locations/save/SavedObjectParts.h"

namespace platform {
class GameObject;
class Object;
}

namespace game {

class LocationObjectAccess {
public:
    virtual ~LocationObjectAccess() = default;

    virtual std::shared_ptr<ISavedContainer> Container(platform::GameObject& object);
    // The object carries the usable front of its container.
    virtual bool HasContainerInteractable(platform::GameObject& object);
    virtual std::shared_ptr<ISavedCharacter> Character(platform::GameObject& object);
    // A template that may become enemy loot: it carries an NPC character.
    virtual bool IsNpcTemplate(platform::Object& templateObject);
    virtual std::optional<std::int32_t> Tier(platform::GameObject& object);
    virtual void ApplyTier(platform::GameObject& object, std::int32_t tier);
    // The chest template registered under the name; none by default.
    virtual platform::Object* ChestTemplate(std::string_view name);
};

// A container component that is its own saved part.
class ISavedContainerComponent : public ISavedContainer {
public:
    virtual bool HasInteractable() const { return true; }
};

// A character component that is its own saved part.
class ISavedCharacterComponent : public ISavedCharacter {};

// A tier component that answers its tier.
class ISavedTier {
public:
    virtual ~ISavedTier() = default;
    virtual std::int32_t Tier() const = 0;
};

// The game's own access, over the other folders' components; the composition
// root serves it (game/SceneObjectAccess.h).
std::unique_ptr<LocationObjectAccess> MakeSceneObjectAccess();

} // namespace game
