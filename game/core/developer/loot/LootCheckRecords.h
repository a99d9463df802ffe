#pragma once
// What the developer loot panel gathers: per location its name and the loot
// boxes to open there, each with how many times; and the panel's row markers.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace game {

struct BoxList {
    platform::WeakRef<platform::GameObject> LootBox;
    std::int32_t count = 0;
};

struct ListLoot {
    std::string LocationName;
    std::vector<BoxList> boxes;
};

// A location panel of the list: a toggle (listed or not), a name field, box rows.
class LocationPrefab : public platform::Behaviour {
    HF_TYPE_BODY(LocationPrefab)
};
HF_TYPE(LocationPrefab, "Developer.Loot.LocationPrefab", HF_BASES(platform::Behaviour), .module = "Game")

// Where a location panel's box rows hang.
class ParentLootBoxes : public platform::Behaviour {
    HF_TYPE_BODY(ParentLootBoxes)
};
HF_TYPE(ParentLootBoxes, "Developer.Loot.ParentLootBoxes", HF_BASES(platform::Behaviour), .module = "Game")

// Where the location panels hang.
class ParentLootPanels : public platform::Behaviour {
    HF_TYPE_BODY(ParentLootPanels)
};
HF_TYPE(ParentLootPanels, "Developer.Loot.ParentLootPanels", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
