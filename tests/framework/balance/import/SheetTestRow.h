/*
 * Defines the row that the import tests convert, store and compare, with the registrations for its
 * enum names, record members and full type name.
 */
#pragma once
// A row type with a member of every kind the spreadsheet import converts.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"

namespace frameworktest {

enum class SheetRarity : std::int32_t { Common, Rare, Epic };
HF_ENUM(SheetRarity, Common, Rare, Epic)

struct SheetTestRow {
    std::string Name;
    std::int32_t Count = 7;
    // Starting at 5 keeps an untouched limit distinct from both zero and no value.
    std::optional<std::int32_t> Limit = 5;
    float Price = 0.0f;
    bool Enabled = false;
    SheetRarity Rarity = SheetRarity::Common;
    std::vector<std::int32_t> Ids;
    std::vector<float> Scales;
    std::map<std::string, std::int32_t> Weights;
    platform::TimeSpan Cooldown;
    platform::DateTime Start;
};
// Repeats the struct's members in order, so a new member must be added here too.
HF_RECORD(SheetTestRow, Name, Count, Limit, Price, Enabled, Rarity, Ids, Scales, Weights, Cooldown, Start)
HF_TYPE(SheetTestRow, "Tests.Framework.Sheets.SheetTestRow", HF_NO_BASES, .module = "Tests")

} // namespace frameworktest
