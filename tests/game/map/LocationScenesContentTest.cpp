// The shipped location table against the shipped scenes: every site a player
// can travel to names a scene of the build list, and the loot and creature
// tables of its tier ship (a missing one would leave a site empty).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>
#include "tests/SourcePaths.h"

namespace {

const std::filesystem::path kContent = HF_CONTENT_DIR;

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in.good()) << file;
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(LocationScenesContent, EverySiteOfTheTableIsABuiltSceneWithItsTiersTables) {
    const nlohmann::json rows = ReadJson(kContent / "balance/Scripts.Map.MVC.Model.Location.LocationsConfig.json");
    const nlohmann::json build = ReadJson(kContent / "scenes/build.json");
    ASSERT_TRUE(rows.is_array());
    ASSERT_FALSE(rows.empty());
    const std::set<std::string> built(build.at("scenes").begin(), build.at("scenes").end());
    for (const nlohmann::json& row : rows) {
        const std::string id = row.at("LocationId");
        const std::string scene = row.at("LocationScene");
        const int tier = row.at("LocationTier");
        SCOPED_TRACE(id + " -> " + scene);
        EXPECT_TRUE(built.count(scene)) << "not in content/scenes/build.json";
        EXPECT_TRUE(std::filesystem::exists(kContent / "scenes" / (scene + ".json")));
        if (tier < 1) continue;  // home
        const std::string suffix = "_T" + std::to_string(tier);
        for (const char* table : {"Crate", "Locker", "Walker"})
            EXPECT_TRUE(std::filesystem::exists(kContent / "resources/Loot" / (table + suffix + ".asset.json")))
                << table << suffix << " loot table";
        for (const char* creature : {"Walker", "Dog", "ArmouredZombie"})
            EXPECT_TRUE(std::filesystem::exists(kContent / "resources" / (creature + suffix + ".prefab.json")))
                << creature << suffix << " creature";
    }
}

}  // namespace
