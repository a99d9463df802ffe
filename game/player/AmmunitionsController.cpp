/*
 * Maps a collection's instance id and a weapon id to one shared provider, building the controller
 * on a miss and counting a holder on each Get of a live one. The removal of a pair travels with
 * the controller as its dispose action.
 */
#include "game/player/AmmunitionsController.h"

#include "game/items/collections/ItemCollectionBase.h"

namespace game {

platform::WeakRef<AmmunitionsController> AmmunitionsController::instance_;

AmmunitionsController::~AmmunitionsController() = default;

void AmmunitionsController::Initialize() { instance_ = this; }

void AmmunitionsController::OnDestroy() {
    // Clears the static only if it still points here, so a newer instance stays reachable.
    if (instance_.Get() == this) instance_ = nullptr;
}

std::shared_ptr<IAmmunitionController> AmmunitionsController::Get(ItemCollectionBase& collectionBase,
                                                                  std::uint32_t weaponId) {
    const int key = collectionBase.GetInstanceID();
    auto& inner = (*registry_)[key];
    auto found = inner.find(weaponId);
    if (found == inner.end()) {
        std::vector<std::uint32_t> ammoIds;
        if (const AmmunitionCatalog* catalog = GetModel()) catalog->GetAmmoIds(weaponId, ammoIds);
        // Captures the registry weakly: the registry owns the provider that holds this action, so
        // a strong capture would form an ownership cycle.
        auto dispose = [weak = std::weak_ptr<Registry>(registry_), key, weaponId] {
            const std::shared_ptr<Registry> registry = weak.lock();
            if (!registry) return;
            const auto outer = registry->find(key);
            if (outer == registry->end()) return;
            outer->second.erase(weaponId);
            if (outer->second.empty()) registry->erase(outer);
        };
        auto implementation =
            std::make_unique<AmmunitionController>(collectionBase, std::move(ammoIds), weaponId, std::move(dispose));
        found = inner.emplace(weaponId, std::make_shared<AmmunitionControllerProvider>(std::move(implementation))).first;
    }
    std::shared_ptr<AmmunitionControllerProvider> provider = found->second;
    // A new provider starts at zero holders, so two Gets bring the count to 2 and need two
    // Disposes.
    if (provider->Alive()) provider->AddHolder();
    return provider;
}

std::size_t AmmunitionsController::CountFor(const ItemCollectionBase& collectionBase) const {
    const auto found = registry_->find(collectionBase.GetInstanceID());
    return found == registry_->end() ? 0 : found->second.size();
}

} // namespace game
