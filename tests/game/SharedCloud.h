#pragma once
// The shipped service settings with one absolute saved-games folder, for tests
// whose data folders act as two devices of one player sharing the cloud (each
// data folder otherwise keeps saved games of its own). The settings stay in
// force until the object goes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "game/GameBootstrap.h"
#include "tests/SourcePaths.h"

namespace gametest {

class SharedCloud {
public:
    explicit SharedCloud(const std::filesystem::path& folder) {
        std::ifstream in(std::filesystem::path(HF_CONTENT_DIR) / "settings" / "services.json");
        std::stringstream read;
        read << in.rdbuf();
        std::string settings = read.str();
        const std::string shipped = "\"SavedGamesFolder\": \"hollowfield-cloud-saves\"";
        const std::size_t found = settings.find(shipped);
        EXPECT_NE(found, std::string::npos) << "the shipped saved-games folder";
        if (found != std::string::npos)
            settings.replace(found, shipped.size(),
                             "\"SavedGamesFolder\": \"" + (folder / "cloud-saves").generic_string() + "\"");
        const std::filesystem::path file = folder / "services.shared-cloud.json";
        std::ofstream(file) << settings;
        game::GameBootstrap::SetServiceSettingsOverride(file.string());
    }
    ~SharedCloud() { game::GameBootstrap::SetServiceSettingsOverride(std::nullopt); }
    SharedCloud(const SharedCloud&) = delete;
    SharedCloud& operator=(const SharedCloud&) = delete;
};

}  // namespace gametest
