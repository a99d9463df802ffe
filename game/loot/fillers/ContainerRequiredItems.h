#pragma once
// Makes sure the loot container on its object holds one of each listed item
// when it starts: an id that no cell holds is added once, in list order, into
// the first free cell (or a new last cell).

#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ContainerRequiredItems : public platform::Behaviour {
    HF_TYPE_BODY(ContainerRequiredItems)
public:
    // Scene setting.
    std::vector<std::int32_t> requiredItemIds;

    // The ids the container lacked at its start.
    const std::vector<std::int32_t>& MissingIds() const { return missing_; }

protected:
    void Start() override;

private:
    std::vector<std::int32_t> missing_;
};
HF_TYPE(ContainerRequiredItems, "Survival.Loot.ContainerRequiredItems", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ContainerRequiredItems, requiredItemIds)

}  // namespace game
