#pragma once
// Fills its container with a fixed list of items on every visit, restored or
// fresh: when it wakes the container gets as many empty cells as the list,
// and on its first frame entry i goes into cell i.

#include <vector>

#include "game/loot/fillers/PresetItems.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class PresetContainerListFiller : public platform::Behaviour {
    HF_TYPE_BODY(PresetContainerListFiller)
public:
    // Scene settings.
    std::vector<PresetItemEntry> items;
    platform::WeakRef<BoxTrigger> container;

protected:
    void Awake() override;
    void Start() override;
};
HF_TYPE(PresetContainerListFiller, "Survival.Locations.PresetContainerListFiller", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(PresetContainerListFiller, items, container)

} // namespace game
