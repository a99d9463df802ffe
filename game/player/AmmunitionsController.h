#pragma once
// Hands out the shared ammunition controller of a collection and a weapon,
// created on first demand from the weapon's ammunition kinds. A pair leaves
// the registry when its last holder disposes it; a later Get builds a new one.
// Holders share the provider's ownership, so one that outlives the registry
// (the character survives the location's controllers) still holds a live,
// disposed-or-not handle.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/player/AmmunitionCatalog.h"
#include "game/player/AmmunitionControllerProvider.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class ItemCollectionBase;

class AmmunitionsController : public framework::SceneController<AmmunitionCatalog> {
    HF_TYPE_BODY(AmmunitionsController)
public:
    ~AmmunitionsController() override;

    static AmmunitionsController* Instance() { return instance_.Get(); }

    void Initialize() override;
    std::shared_ptr<IAmmunitionController> Get(ItemCollectionBase& collectionBase, std::uint32_t weaponId);
    // The live pairs of a collection (0 when it has none).
    std::size_t CountFor(const ItemCollectionBase& collectionBase) const;

protected:
    void OnDestroy() override;

private:
    static platform::WeakRef<AmmunitionsController> instance_;
    using Registry = std::map<int, std::map<std::uint32_t, std::shared_ptr<AmmunitionControllerProvider>>>;
    // Shared with the dispose actions, which may run after this controller is gone.
    std::shared_ptr<Registry> registry_ = std::make_shared<Registry>();
};
HF_TYPE(AmmunitionsController, "Survival.Ammunition.AmmunitionsController",
        HF_BASES(framework::SceneController<AmmunitionCatalog>), .module = "Game")

} // namespace game
