#pragma once
// Fills the loot container among its object's children with a fixed list of
// items on its first frame, only when the location is entered fresh (a save
// manager exists and does not restore); a restored location brings its own.
// The container gets as many cells as its MaxCells, entry i in cell i.

#include <vector>

#include "game/loot/fillers/PresetItems.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PresetContainerFiller : public platform::Behaviour {
    HF_TYPE_BODY(PresetContainerFiller)
public:
    // Scene setting.
    std::vector<PresetItemEntry> items;

protected:
    void Start() override;
};
HF_TYPE(PresetContainerFiller, "Survival.Locations.PresetContainerFiller", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(PresetContainerFiller, items)

} // namespace game
