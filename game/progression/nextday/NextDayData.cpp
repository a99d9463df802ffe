/*
 * Teaches the resource loader to fill a NextDayData asset from JSON. The reader is registered
 * under the type's full name, and a malformed field stops the load with a FormatError that names
 * it. Each field may be absent and then keeps its default.
 */
#include "game/progression/nextday/NextDayData.h"

#include <nlohmann/json.hpp>

#include "platform/assets/ResourceLoaders.h"
#include "platform/runtime/Errors.h"

namespace game {
namespace {

ItemAmountRecord ReadReward(const nlohmann::json& entry, const std::string& where) {
    // The contains tests must come first, because indexing a const JSON object with a missing key
    // is undefined. A fractional number such as 3.0 is refused too.
    if (!entry.is_object() || !entry.contains("Item") || !entry["Item"].is_number_integer() ||
        !entry.contains("amount") || !entry["amount"].is_number_integer())
        throw platform::FormatError("NextDayData: " + where + " needs integer \"Item\" and \"amount\"");
    return {entry["Item"].get<std::int32_t>(), entry["amount"].get<std::int32_t>()};
}

}  // namespace

void NextDayData::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<NextDayData>(
        std::string(platform::TypeOf<NextDayData>().fullName), [](const nlohmann::json& fields, NextDayData& asset) {
            if (auto it = fields.find("setting"); it != fields.end()) {
                // Checked at 64 bits before narrowing: 65535 passes, while 65536 and -1 are
                // refused instead of wrapping.
                if (!it->is_number_unsigned() || it->get<std::uint64_t>() > 0xFFFF)
                    throw platform::FormatError("NextDayData: setting is not a 16-bit unsigned number");
                asset.setting = static_cast<std::uint16_t>(it->get<std::uint64_t>());
            }
            if (auto it = fields.find("mainReward"); it != fields.end()) asset.mainReward = ReadReward(*it, "mainReward");
            if (auto it = fields.find("rewards"); it != fields.end()) {
                if (!it->is_array()) throw platform::FormatError("NextDayData: rewards is not an array");
                // The index goes into the error text, so a bad third entry is reported as
                // rewards[2].
                for (std::size_t i = 0; i < it->size(); ++i)
                    asset.rewards.push_back(ReadReward(it->at(i), "rewards[" + std::to_string(i) + "]"));
            }
        });
}

}  // namespace game
