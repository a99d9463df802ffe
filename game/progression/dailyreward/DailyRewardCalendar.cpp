/*
 * Teaches the resource loader to build a DailyRewardCalendar from JSON, refusing data whose days
 * are not complete, so RegisterAssetType has to run before such an asset is loaded.
 */
#include "game/progression/dailyreward/DailyRewardCalendar.h"

#include <nlohmann/json.hpp>

#include "platform/assets/ResourceLoaders.h"
#include "platform/runtime/Errors.h"

namespace game {

void DailyRewardCalendar::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<DailyRewardCalendar>(
        std::string(platform::TypeOf<DailyRewardCalendar>().fullName),
        [](const nlohmann::json& fields, DailyRewardCalendar& asset) {
            auto it = fields.find("days");
            if (it == fields.end() || !it->is_array()) throw platform::FormatError("DailyRewardCalendar: days is not an array");
            for (std::size_t i = 0; i < it->size(); ++i) {
                const nlohmann::json& day = it->at(i);
                // Each field must be present and written as an integer; there are no defaults, and
                // 3.0 is refused because JSON reads it as a float. The error names the spot, such
                // as days[2].Count.
                auto number = [&](const char* key) {
                    if (!day.is_object() || !day.contains(key) || !day[key].is_number_integer())
                        throw platform::FormatError("DailyRewardCalendar: days[" + std::to_string(i) + "]." + key +
                                                    " is not an integer");
                    return day[key].get<std::int32_t>();
                };
                // Braces evaluate left to right, so the first bad field in this order is the one
                // reported.
                asset.days.push_back({number("Item"), number("Count"), number("UpgradeItem"), number("UpgradeCount")});
            }
        });
}

}  // namespace game
