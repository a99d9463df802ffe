#pragma once
// Lets the base's resource rules count what the player holds at home: while
// enabled (in the home scene), the building model reads its counts from the
// home storage, the bag and the home's storage boxes together.

#include <cstdint>

#include "game/building/IHomeStorageCounts.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game::inventory {

class HomeStorageCountsLink : public platform::Behaviour {
    HF_TYPE_BODY(HomeStorageCountsLink)
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Counts final : IHomeStorageCounts {
        std::uint32_t GetItemCount(std::uint32_t itemId) const override;
    };
    Counts counts_;
};
HF_TYPE(HomeStorageCountsLink, "Survival.Inventory.HomeStorageCountsLink", HF_BASES(platform::Behaviour),
        .module = "Game")

}  // namespace game::inventory
