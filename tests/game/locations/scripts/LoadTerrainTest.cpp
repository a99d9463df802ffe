// The raiders' house takes its ground from the terrain bundle the game manager
// loaded at start-up; a missing bundle or template is logged, naming it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/locations/scripts/LoadTerrain.h"
#include "platform/assets/AssetBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Terrain.h"
#include "platform/engine/Transform.h"
#include "tests/game/locations/raiders/RaidersHouseVisit.h"

namespace gametest {
namespace {

TEST(LoadTerrainTest, TheRaidersHouseGroundComesFromTheTerrainBundle) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    auto* loader = platform::FindObjectOfType<game::LoadTerrain>();
    ASSERT_NE(loader, nullptr);
    platform::GameObject* placed = loader->Placed();
    ASSERT_NE(placed, nullptr) << "the shipped bundle holds the yard's terrain";
    EXPECT_EQ(placed->GetTransform().Parent(), &loader->GetTransform());
    auto* terrain = placed->GetComponent<platform::Terrain>();
    ASSERT_NE(terrain, nullptr);
    EXPECT_FLOAT_EQ(terrain->terrainData.size.x, 48);
    const platform::Vector3 corner = placed->GetTransform().Position();
    EXPECT_FLOAT_EQ(corner.x, -24);
    EXPECT_FLOAT_EQ(corner.y, 0) << "level with the top of the yard's collider";
    EXPECT_FLOAT_EQ(corner.z, -24);
    EXPECT_EQ(visit.Logged(), std::vector<std::string>{}) << "a fresh visit warns of nothing";
}

TEST(LoadTerrainTest, AMissingBundleOrTemplateIsLoggedAndPlacesNothing) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    game::GameManagerSceneController* scenes = game::GameManager::Instance()->SceneControllerSection();
    ASSERT_NE(scenes, nullptr);
    platform::AssetBundle* bundle = scenes->AssetBundleTerrain();
    ASSERT_NE(bundle, nullptr);
    struct Case {
        const char* what;
        bool withBundle;
        const char* asset;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases = {
        {"no bundle loaded", false, "RaidersHouseTerrain", {"GameManager.AssetBundleTerrain is null", "#tempPath "}},
        {"a template the bundle lacks", true, "NoSuchTerrain",
         {"[LoadTerrain] Probe: the bundle 'terrain' has no terrain 'NoSuchTerrain'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scenes->SetAssetBundleTerrain(c.withBundle ? bundle : nullptr);
        const std::size_t before = visit.Logged(platform::LogLevel::Info).size();
        platform::GameObject& probe = platform::GameObject::Create("Probe");
        probe.SetActive(false);
        auto& loader = probe.AddComponent<game::LoadTerrain>();
        loader.assetName = c.asset;
        probe.SetActive(true);
        EXPECT_EQ(loader.Placed(), nullptr);
        const std::vector<std::string> all = visit.Logged(platform::LogLevel::Info);
        std::vector<std::string> lines(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        ASSERT_EQ(lines.size(), c.logged.size());
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(c.logged[i], 0), 0u) << lines[i];
        platform::Destroy(probe);
    }
    EXPECT_NE(visit.LoggedContaining("#tempPath ").at(0).find("bundles/terrain"), std::string::npos);
    scenes->SetAssetBundleTerrain(bundle);
}

}  // namespace
}  // namespace gametest
