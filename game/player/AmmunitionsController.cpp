#include "game/player/AmmunitionsController.h"

#include "game/items/collections/ItemCollectionBase.h"

namespace game {

platform::WeakRef<AmmunitionsController> AmmunitionsController::instance_;

AmmunitionsController::~AmmunitionsController() = default;

void AmmunitionsController::Initialize() { instance_ = this; }

void AmmunitionsController::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

IAmmunitionController* AmmunitionsController::Get(ItemCollectionBase& collectionBase, std::uint32_t weaponId) {
    const int key = collectionBase.GetInstanceID();
    auto& inner = registry_[key];
    auto found = inner.find(weaponId);
    if (found == inner.end()) {
        std::vector<std::uint32_t> ammoIds;
        if (const AmmunitionCatalog* catalog = GetModel()) catalog->GetAmmoIds(weaponId, ammoIds);
        auto dispose = [this, key, weaponId] {
            const auto outer = registry_.find(key);
            if (outer == registry_.end()) return;
            outer->second.erase(weaponId);
            if (outer->second.empty()) registry_.erase(outer);
        };
        auto implementation =
            std::make_unique<AmmunitionController>(collectionBase, std::move(ammoIds), weaponId, std::move(dispose));
        providers_.push_back(std::make_unique<AmmunitionControllerProvider>(std::move(implementation)));
        found = inner.emplace(weaponId, providers_.back().get()).first;
    }
    AmmunitionControllerProvider* provider = found->second;
    if (provider->Alive()) provider->AddHolder();
    return provider;
}

std::size_t AmmunitionsController::CountFor(const ItemCollectionBase& collectionBase) const {
    const auto found = registry_.find(collectionBase.GetInstanceID());
    return found == registry_.end() ? 0 : found->second.size();
}

} // namespace game
