#pragma once
// One resource the base panel hands out: an item by name and how many a press gives.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"

namespace game {

struct DebugResourceEntry {
    std::string name;
    std::int32_t count = 10;
    bool operator==(const DebugResourceEntry&) const = default;
};
HF_RECORD(DebugResourceEntry, name, count)

} // namespace game
