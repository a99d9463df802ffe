#pragma once
// A radiation zone that listed head items keep off: a player wearing one in
// the head slot gets no radiation from it. Changes of any other stat, and
// every change when the list is empty, go on as in any stat zone.

#include <cstdint>
#include <string>
#include <vector>

#include "game/items/zones/AreaStatAffector.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ProtectedRadiationArea : public AreaStatAffector {
    HF_TYPE_BODY(ProtectedRadiationArea)
public:
    std::vector<std::uint32_t> protectingItems;
    std::string radiationStat = "Radiation";

protected:
    bool Spares(ICharacterStats& character, const Stat& target) const override;
};
HF_TYPE(ProtectedRadiationArea, "Survival.Inventory.ProtectedRadiationArea", HF_BASES(AreaStatAffector), .module = "Game")
HF_RECORD_DERIVED(ProtectedRadiationArea, AreaStatAffector, protectingItems, radiationStat)

}  // namespace game
