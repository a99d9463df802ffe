#pragma once
// The kinds every usable object of a location is described by. The values are
// stored and compared as 32-bit integers (scene files carry the numbers).

#include <cstdint>

#include "game/items/grants/ItemGrantService.h"
#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/WeakRef.h"

namespace game {

enum class InteractableKind : std::int32_t {
    Level = 0, Box = 1, Inventory = 2, Chest = 3, Loot = 4, TutorialCar = 5, PlayerCorpse = 6, Transport = 7, Craft = 8
};
HF_ENUM(InteractableKind, Level, Box, Inventory, Chest, Loot, TutorialCar, PlayerCorpse, Transport, Craft)

enum class InteractionKind : std::int32_t {
    PickUp = 0, Mining = 1, Felling = 2, Interacting = 3, Chest = 4, None = 5, WreckingWalls = 6,
    InteractingELock = 7, WreckingInterior = 8, SendCompanion = 9, Loot = 10, TalkNPC = 11
};
HF_ENUM(InteractionKind, PickUp, Mining, Felling, Interacting, Chest, None, WreckingWalls, InteractingELock,
        WreckingInterior, SendCompanion, Loot, TalkNPC)

enum class ToolKind : std::int32_t {
    None = 0, StoneAxe = 1, IronAxe = 2, StonePickaxe = 3, IronPickaxe = 4, CircularSaw = 5, FlameCutter = 6,
    CopperPickaxe = 7, CopperAxe = 8, Sledgehammer = 9
};
HF_ENUM(ToolKind, None, StoneAxe, IronAxe, StonePickaxe, IronPickaxe, CircularSaw, FlameCutter, CopperPickaxe,
        CopperAxe, Sledgehammer)

// The premium mode an object passes to its item grants: the grant service's own type.
using RewardMultiplierType = ItemGrantRewardType;

// A fixed place from which an object is used: where the character stands and,
// optionally, where it looks.
struct InteractionSpot {
    platform::WeakRef<platform::Transform> standPoint;
    platform::WeakRef<platform::Transform> lookPoint;
};
HF_RECORD(InteractionSpot, standPoint, lookPoint)

} // namespace game
