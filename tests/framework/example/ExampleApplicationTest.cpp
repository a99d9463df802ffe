/*
 * Runs the example application on a real engine and checks its wiring, its configuration table and
 * its saved integer. StartApplication builds the engine, registers the application, loads the
 * scene and steps some frames, after which a test looks objects up through
 * ArchitectureCore::Instance. The log is captured throughout and examined in TearDown. The data
 * folder survives a restart within a test, but not the test itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "framework/example/ExampleApplication.h"
#include "framework/example/ExampleController.h"
#include "framework/example/ExampleView.h"
#include "framework/views/UIManager.h"
#include "platform/engine/GameObject.h"
#include "framework/models/ModelManager.h"
#include "framework/state/StateManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"
#include "tests/SourcePaths.h"

namespace frameworktest {
namespace {

// Runs the example scene on engines that share one preferences file, so that a
// test can restart the application over the same store.
class ExampleApplicationTest : public ::testing::Test {
protected:
    // Removes what an aborted run may have left under the same name, since the tests count on an
    // empty store.
    ExampleApplicationTest() { std::filesystem::remove_all(dataDir); }
    ~ExampleApplicationTest() override {
        // The engine goes first, so that the folder is not deleted under a running application.
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }

    // May be called again to restart. A failing ASSERT leaves just this function and not the
    // calling test, so the tests still check the core or the model for null.
    void StartApplication() {
        // Assigning the new engine alone would build it while the old one was still alive.
        engine.reset();
        platform::EngineOptions options;
        options.contentDir = HF_CONTENT_DIR;
        options.dataDir = dataDir;
        options.persistentPreferences = true;
        std::filesystem::create_directories(dataDir);
        engine = std::make_unique<platform::Engine>(std::move(options));
        framework::RegisterExampleApplication(*engine);
        ASSERT_NE(platform::SceneManager::LoadSceneAsync("ExampleScene"), nullptr);
        // The load is asynchronous, so frames have to pass before the scene's objects can be
        // looked up.
        engine->StepFrames(4);
    }

    // Asks the current core on each call, because a restart replaces it. Gives null while there is
    // no core.
    framework::ExampleModel* Model() const {
        framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
        return core ? core->GetModelManager()->Get<framework::ExampleModel>() : nullptr;
    }

    // Runs before the fixture's destructor, so errors from the final shutdown are not covered,
    // while those from a restart inside the test are.
    void TearDown() override {
        // The example knows only its own row types; tables of other features are
        // reported as unknown to it and are the only errors it may log.
        for (const auto& entry : log.Errors())
            EXPECT_NE(entry.message.find("[BalanceService] Config Type Missed In Project ["), std::string::npos)
                << entry.message;
    }

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture{log, true};
    // One folder per test, as ctest runs tests side by side.
    std::filesystem::path dataDir = std::filesystem::path(::testing::TempDir()) /
                                    ("example-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::unique_ptr<platform::Engine> engine;
};

TEST_F(ExampleApplicationTest, TheSceneStartsTheCoreItsControllerAndItsComponent) {
    StartApplication();
    auto* core = framework::ArchitectureCore::Instance();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->GetTypeInfo().fullName, "Architecture.Core.Example.ExampleApplication");
    ASSERT_NE(core->GetStateManager(), nullptr);
    auto* controller = core->GetControllersManager()->Get<framework::ExampleController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetModel(), Model());
    EXPECT_EQ(controller->Components().Modules().size(), 1u);

    // The scene's UI root binds its view to the controller.
    platform::GameObject* viewObject = platform::GameObject::Find("ExampleView");
    ASSERT_NE(viewObject, nullptr);
    auto* view = viewObject->GetComponent<framework::ExampleView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetController(), controller);
    EXPECT_EQ(view->GetUIManager(), core->GetUIManager());
    EXPECT_EQ(core->GetUIManager()->MainRoot(), view->Parent());
}

TEST_F(ExampleApplicationTest, ThePackagedTableReachesTheModelBeforeItsInitialisation) {
    StartApplication();
    framework::ExampleModel* model = Model();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->Configs().size(), 3u);
    EXPECT_EQ(model->Configs()[2], (framework::ExampleConfig{{}, 3, "Fuel", 40}));
    // A table that came after initialisation would pass the size check above, but not this one.
    EXPECT_EQ(model->ConfigsAtInitialize(), 3u);
}

TEST_F(ExampleApplicationTest, TheModelsIntegerSurvivesARestart) {
    StartApplication();
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->Data(framework::DataTag<std::int32_t>{}), 0);
    Model()->SetData(42);
    // The value is in the preferences, as text, before the application quits.
    EXPECT_EQ(platform::PlayerPrefs::GetString("Int32"), "42");
    engine->Quit();

    // Destroys the first engine and builds another over the same folder, so 42 has to come back
    // from the store.
    StartApplication();
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->Data(framework::DataTag<std::int32_t>{}), 42);
}

} // namespace
} // namespace frameworktest
