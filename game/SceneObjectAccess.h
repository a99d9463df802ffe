#pragma once
// The game's own way to the parts of a saved object: a BoxTrigger as the
// container (usable when a ContainerObject is on the object or a child), an
// NpcCharacterBase or other BaseCharacterController as the character with
// its RagdollDie, a TieredMob's tier, the loot-generator registry's chest
// templates. Components that implement the part interfaces themselves are
// found as well.

#include "game/locations/save/LocationObjectAccess.h"

namespace game {

class SceneObjectAccess : public LocationObjectAccess {
public:
    std::shared_ptr<ISavedContainer> Container(platform::GameObject& object) override;
    bool HasContainerInteractable(platform::GameObject& object) override;
    std::shared_ptr<ISavedCharacter> Character(platform::GameObject& object) override;
    bool IsNpcTemplate(platform::Object& templateObject) override;
    std::optional<std::int32_t> Tier(platform::GameObject& object) override;
    void ApplyTier(platform::GameObject& object, std::int32_t tier) override;
    platform::Object* ChestTemplate(std::string_view name) override;
};

} // namespace game
