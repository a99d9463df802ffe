#pragma once
// The player's saved display name and the moment from which it may change
// again, and the name rules read from the balance constants.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/state/ISerializable.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// PlayerTitle: null until a first name is made up. TimeEnd: ticks of 100 ns
// (the date-time form of the saves) from which a change is allowed; 0 in a
// new record.
struct NameChangeRecord : framework::ISavedData {
    std::optional<std::string> PlayerTitle;
    std::int64_t TimeEnd = 0;
    bool operator==(const NameChangeRecord&) const = default;
};
HF_RECORD(NameChangeRecord, PlayerTitle, TimeEnd)
HF_TYPE(NameChangeRecord, "Survival.UI.NameChange.NameChangeRecord", HF_BASES(framework::ISavedData),
        .module = "Game")

// Lengths in UTF-16 units, both bounds inclusive; the cooldown in seconds.
// All 0 until the constants are read, and 0 for a constant that is missing or
// unreadable.
struct NameChangeLimits {
    std::int32_t MinLength = 0;
    std::int32_t MaxLength = 0;
    std::int32_t CooldownSeconds = 0;
};

}  // namespace game
