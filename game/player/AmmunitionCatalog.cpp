/*
 * Groups the ammunition rows by weapon once, so that a lookup copies a ready list and does not
 * scan the rows.
 */
#include "game/player/AmmunitionCatalog.h"

#include "platform/runtime/Log.h"

namespace game {

void AmmunitionCatalog::InjectBalance(std::vector<AmmunitionConfig> collection) {
    rows_ = std::move(collection);
    if (rows_.empty()) platform::Log::Error("AmmunitionConfig == null");
    // Reads rows_, as collection has been moved from by now.
    for (const AmmunitionConfig& row : rows_) ammoByWeapon_[row.WeaponId].push_back(row.AmmoId);
}

std::vector<std::uint32_t>& AmmunitionCatalog::GetAmmoIds(std::uint32_t weaponId,
                                                          std::vector<std::uint32_t>& buffer) const {
    if (const auto found = ammoByWeapon_.find(weaponId); found != ammoByWeapon_.end())
        buffer.insert(buffer.end(), found->second.begin(), found->second.end());
    return buffer;
}

std::vector<std::uint32_t> AmmunitionCatalog::GetAmmoIds(std::uint32_t weaponId,
                                                         std::vector<std::uint32_t>* buffer) const {
    std::vector<std::uint32_t> list = buffer ? *buffer : std::vector<std::uint32_t>{};
    GetAmmoIds(weaponId, list);
    // Both results include what the buffer held before: with {5} in it and a weapon taking 7 and
    // 8, the buffer and the returned list are both {5, 7, 8}.
    if (buffer) *buffer = list;
    return list;
}

} // namespace game
