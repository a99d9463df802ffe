#pragma once
// The fixed UI spots that can show offers. The numbers are stored in the offer
// tables (PlacementId, RepushPlacementId and the placement rows): never renumber.

#include <cstdint>

#include "platform/codec/EnumNames.h"

namespace game {

enum class OfferPlacementId : std::int32_t {
    None = 0,
    ShopPlacement = 1,
    InventoryPlacement = 2,
    BuilderPlacement = 3,
    Overlay_MultiView_Placement = 4,
    Overlay_Single_Placement = 5,
    CraftPlacement = 6,
    HUDPlacement = 7,
};
HF_ENUM(OfferPlacementId, None, ShopPlacement, InventoryPlacement, BuilderPlacement, Overlay_MultiView_Placement,
        Overlay_Single_Placement, CraftPlacement, HUDPlacement)

} // namespace game
