// The boot scene, built in several object orders, across a restart of the
// engine over the same data folder: the saved PrefsStore snapshot is in the
// tables before any other component of the scene wakes, and a second
// registration of the snapshot holder keeps the changes made since.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameTypes.h"
#include "game/GameBootstrap.h"
#include "game/core/GameCore.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/SaveToCloudPrefs.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace gametest {

// Notes what PrefsStore holds when its object wakes.
class PrefsProbe : public platform::Behaviour {
    HF_TYPE_BODY(PrefsProbe)
public:
    static inline std::string seen;
    void Awake() override { seen = game::PrefsStore::GetString("quest_manager_state", "<none>"); }
};
HF_TYPE(PrefsProbe, "Tests.Game.PrefsProbe", HF_BASES(platform::Behaviour))

namespace {

constexpr const char* kState = R"({"quests":[3,5]})";

nlohmann::ordered_json ShippedBootScene() {
    std::ifstream file(std::string(HF_CONTENT_DIR) + "/scenes/InitializationServiceScene.json");
    return nlohmann::ordered_json::parse(file);
}

// The shipped scene plus a probe object, its objects in the given order of ids.
std::filesystem::path WriteScene(const std::filesystem::path& folder, const std::vector<std::string>& order) {
    nlohmann::ordered_json scene = ShippedBootScene();
    nlohmann::ordered_json objects = scene["objects"];
    objects.push_back({{"id", "probe"}, {"name", "Probe"}, {"components", {{{"type", "Tests.Game.PrefsProbe"}}}}});
    nlohmann::ordered_json reordered = nlohmann::ordered_json::array();
    for (const std::string& id : order)
        for (const auto& object : objects)
            if (object["id"] == id) reordered.push_back(object);
    scene["objects"] = reordered;
    std::string name;
    for (const auto& id : order) name += id + "_";
    const auto path = folder / (name + ".json");
    std::ofstream(path) << scene.dump(2);
    return path;
}

// One run of the game over a data folder, on the boot scene in one order.
class GameRun : public BootedGame {
public:
    GameRun(const std::filesystem::path& dataDir, const std::filesystem::path& sceneFile)
        : BootedGame(dataDir, sceneFile, [] {
              platform::ComponentRegistry::Register<PrefsProbe>();
              PrefsProbe::seen.clear();
          }) {}
};

TEST(BootScene, SavedStateSurvivesARestartWhateverTheObjectOrder) {
    const std::vector<std::vector<std::string>> orders = {
        {"bootstrap", "prefs", "core", "probe"},
        {"probe", "core", "prefs", "bootstrap"},
        {"core", "probe", "bootstrap", "prefs"},
        {"prefs", "bootstrap", "probe", "core"},
    };
    platform::testing::TemporaryFolder scenes;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        const auto& first = orders[i];
        const auto& second = orders[(i + 1) % orders.size()];
        SCOPED_TRACE("first run " + std::to_string(i));
        platform::testing::TemporaryFolder data;
        {
            GameRun run(data.Path(), WriteScene(scenes.Path(), first));
            ASSERT_TRUE(run.StartUp());
            EXPECT_EQ(PrefsProbe::seen, "<none>");
            ASSERT_TRUE(game::GameCore::HasInstance());
            EXPECT_EQ(framework::ArchitectureCore::Instance(), game::GameBootstrap::Instance());
            game::PrefsStore::SetString("quest_manager_state", kState);
            run.Engine().Quit();  // a save point
            ExpectNoErrors(run.log);
        }
        GameRun again(data.Path(), WriteScene(scenes.Path(), second));
        ASSERT_TRUE(again.StartUp());
        EXPECT_EQ(PrefsProbe::seen, kState);
        ExpectNoErrors(again.log);
    }
}

TEST(BootScene, SecondSnapshotHolderKeepsChangesSinceTheLastSave) {
    platform::testing::TemporaryFolder scenes;
    platform::testing::TemporaryFolder data;
    {
        GameRun run(data.Path(), WriteScene(scenes.Path(), {"bootstrap", "prefs", "core", "probe"}));
        ASSERT_TRUE(run.StartUp());
        game::PrefsStore::SetInt("Gold", 10);
        run.Engine().SetPaused(true);  // saved with 10
        run.Engine().Step();
        game::PrefsStore::SetInt("Gold", 25);
        // A scene that carries the holder again registers a second one.
        auto& second = platform::GameObject::Create("MorePrefs");
        second.AddComponent<game::SaveToCloudPrefs>();
        EXPECT_EQ(game::PrefsStore::GetInt("Gold"), 25);
        // The first holder goes with its scene; saving still writes the snapshot.
        platform::DestroyImmediate(game::SaveToCloudPrefs::Instance()->GetGameObject());
        game::PrefsStore::SetInt("Wood", 3);
        game::PrefsStore::Save();
        EXPECT_NE(platform::PlayerPrefs::GetString(game::SaveToCloudPrefs::StorageKey()).find("Wood"),
                  std::string::npos);
        run.Engine().Quit();
        ExpectNoErrors(run.log);
    }
    GameRun again(data.Path(), WriteScene(scenes.Path(), {"core", "prefs", "probe", "bootstrap"}));
    ASSERT_TRUE(again.StartUp());
    EXPECT_EQ(game::PrefsStore::GetInt("Gold"), 25);
    EXPECT_EQ(game::PrefsStore::GetInt("Wood"), 3);
}

} // namespace
} // namespace gametest
