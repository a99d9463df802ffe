#pragma once
// The settings of the achievements service: the list of the game's
// achievements (ids and names, kept for the editor side; the service reads
// neither column), where the desktop build finds their descriptions (a file
// of the content folder) and the file of the data folder that keeps what the
// player earned.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "services/core/ServiceSettings.h"

namespace services {

class GameServicesAchievements;

struct AchievementList {
    std::vector<std::string> FirstColumn;
    std::vector<std::string> SecondColumn;
};

struct AchievementsSettings : IConcreteSettings {
    using ServiceType = GameServicesAchievements;
    static constexpr std::string_view kTypeName = "Services.Cloud.AchievementsSettings";

    AchievementList List;
    std::string Descriptions;  // relative to the content folder
    std::string StoreFile;     // relative to the data folder

    std::string_view SettingsTypeName() const override { return kTypeName; }

    // {"$type", "FirstColumn": [], "SecondColumn": [], "Descriptions", "StoreFile"};
    // the two columns must be lists of texts of equal length.
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

} // namespace services
