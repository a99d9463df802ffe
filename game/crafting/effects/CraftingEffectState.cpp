/*
 * Converts the snapshot to XML text and back through its record description, so both directions
 * share one field list.
 */
#include "game/crafting/effects/CraftingEffectState.h"

#include "platform/codec/XmlRecord.h"

namespace game {

std::string CraftingEffectState::ToXml() const { return platform::Xml::Serialize(*this); }

CraftingEffectState CraftingEffectState::FromXml(std::string_view text) {
    return platform::Xml::Deserialize<CraftingEffectState>(text);
}

} // namespace game
