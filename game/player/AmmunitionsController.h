#pragma once
// Hands out the shared ammunition controller of a collection and a weapon,
// created on first demand from the weapon's ammunition kinds. A pair leaves
// the registry when its last holder disposes it; a later Get builds a new one.
// Providers live until the registry goes (a holder may still keep a disposed
// one; it no longer follows its collection).

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/crafting/AmmunitionCatalog.h"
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
    IAmmunitionController* Get(ItemCollectionBase& collectionBase, std::uint32_t weaponId);
    // The live pairs of a collection (0 when it has none).
    std::size_t CountFor(const ItemCollectionBase& collectionBase) const;

protected:
    void OnDestroy() override;

private:
    static platform::WeakRef<AmmunitionsController> instance_;
    std::map<int, std::map<std::uint32_t, AmmunitionControllerProvider*>> registry_;
    std::vector<std::unique_ptr<AmmunitionControllerProvider>> providers_;
};
HF_TYPE(AmmunitionsController, "Survival.Ammunition.AmmunitionsController",
        HF_BASES(framework::SceneController<AmmunitionCatalog>), .module = "Game")

} // namespace game
