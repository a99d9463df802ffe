#pragma once
// The balance rows of the item description tabs and the where-to-find entry
// they produce.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// An item's effect lines: keys separated by ";" (empty parts kept), shown as
// the terms "ItemEffects/" + key.
struct ItemDescriptorEffectConfig {
    std::int32_t ItemId = 0;
    std::string EffectsKeys;
};
HF_RECORD(ItemDescriptorEffectConfig, ItemId, EffectsKeys)
HF_TYPE(ItemDescriptorEffectConfig, "game.ItemDescriptorEffectConfig", HF_NO_BASES, .module = "Game")

// One place an item is found: a location id and the item's ItemName. Table
// order is the display order.
struct DescriptionLocationsConfig {
    std::string LocationName;
    std::string ItemName;
};
HF_RECORD(DescriptionLocationsConfig, LocationName, ItemName)
HF_TYPE(DescriptionLocationsConfig, "game.DescriptionLocationsConfig", HF_NO_BASES, .module = "Game")

// One row of the where-to-find list. Pictures are resource paths; an empty
// location icon hides the location picture.
struct WhereToFindParameters {
    std::string Icon;
    std::string LocationIcon;
    platform::Color32 color{255, 255, 255, 255};
    std::string label;
    std::function<void()> clickAction;
};

}  // namespace game
