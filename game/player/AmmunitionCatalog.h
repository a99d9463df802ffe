#pragma once
// Which ammunition items each weapon takes, from the AmmunitionConfig rows.

#include <cstdint>
#include <map>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/Model.h"
#include "game/player/AmmunitionConfig.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class AmmunitionCatalog : public framework::Model, public framework::IBalanceHandler<AmmunitionConfig> {
    HF_TYPE_BODY(AmmunitionCatalog)
public:
    // Keeps the rows and appends each AmmoId to its weapon's list (to whatever
    // the map holds already); an empty table logs "AmmunitionConfig == null".
    void InjectBalance(std::vector<AmmunitionConfig> collection) override;

    // Appends (without clearing) the weapon's ammunition ids in row order to
    // buffer, or to a new list when buffer is null; an unknown weapon adds nothing.
    std::vector<std::uint32_t> GetAmmoIds(std::uint32_t weaponId, std::vector<std::uint32_t>* buffer = nullptr) const;
    std::vector<std::uint32_t>& GetAmmoIds(std::uint32_t weaponId, std::vector<std::uint32_t>& buffer) const;

    const std::vector<AmmunitionConfig>& Rows() const { return rows_; }

private:
    std::vector<AmmunitionConfig> rows_;
    std::map<std::uint32_t, std::vector<std::uint32_t>> ammoByWeapon_;
};

HF_TYPE(AmmunitionCatalog, "game.AmmunitionCatalog", HF_BASES(framework::Model))

} // namespace game
