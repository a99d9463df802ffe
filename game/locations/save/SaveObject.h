#pragma once
// The location record: one SaveObject per saved scene object, stored as the
// engine-style JSON {"Records":[...]} under "LocationSave" + location name +
// suffix. Members are written in declaration order with every default, so a
// record's text is stable from save to save.
//
// A container's cells travel inside Items and HackItems as texts of their
// own, in the same wrapper form: {"Records":[SaveItem...]}.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace game {

enum class SaveObjectType : std::int32_t { Resource = 0, Enemy = 1, Chest = 2, Loot = 3, Door = 4, NotSave = 5, None = 6 };
HF_ENUM(SaveObjectType, Resource, Enemy, Chest, Loot, Door, NotSave, None)

enum class LocationResetMode : std::int32_t { AfterMoving = 0, AfterPastTime = 1, Once = 2, None = 3 };
HF_ENUM(LocationResetMode, AfterMoving, AfterPastTime, Once, None)

// One non-empty cell of a container: its item and the cell it stands in.
struct SaveItem {
    std::uint32_t id = 0;
    std::uint32_t amount = 0;
    std::int32_t durability = 0;
    std::int32_t repair = 0;
    std::int32_t index = 0;
    bool operator==(const SaveItem&) const = default;
};
HF_RECORD(SaveItem, id, amount, durability, repair, index)

struct SaveObject {
    std::string Name;
    std::string Tag;
    platform::Vector3 Position;
    platform::Quaternion Rotation;
    platform::Vector3 Scale{1, 1, 1};
    SaveObjectType Type = SaveObjectType::None;
    std::string UniqueId;
    bool IsDynamic = false;
    std::string Items;
    std::string HackItems;
    std::int32_t HackItemCount = 0;
    std::int32_t HackPrice = 0;
    std::string ObjectData;
    bool IsOpen = false;
    bool StateFlag = false;
    bool IsIntact = true;
    std::int64_t ExpiryTime = 0;
    std::int32_t Tier = -1;
    std::int32_t InteractCount = 0;

    // A corpse's record: its container's unique name holds "Corpse".
    bool IsCorpse() const { return UniqueId.find("Corpse") != std::string::npos; }
};
HF_RECORD(SaveObject, Name, Tag, Position, Rotation, Scale, Type, UniqueId, IsDynamic, Items, HackItems, HackItemCount,
          HackPrice, ObjectData, IsOpen, StateFlag, IsIntact, ExpiryTime, Tier, InteractCount)

// The record texts. The readers throw FormatError for a text that is not
// such an object.
std::string WriteLocationRecord(const std::vector<SaveObject>& records);
std::vector<SaveObject> ReadLocationRecord(std::string_view text);
std::string WriteSaveItems(const std::vector<SaveItem>& items);
std::vector<SaveItem> ReadSaveItems(std::string_view text);

} // namespace game
