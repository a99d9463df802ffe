#include "framework/core/ArchitectureCore.h"

#include <gtest/gtest.h>

#include "framework/models/ModelManager.h"
#include "framework/views/UIManager.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Scene.h"
#include "tests/framework/FrameworkWorld.h"

namespace frameworktest {
namespace {

using ArchitectureCoreTest = FrameworkWorld;

TEST_F(ArchitectureCoreTest, StartUpCreatesTheManagersAndRunsEachHookOnceInOrder) {
    EXPECT_EQ(framework::ArchitectureCore::Instance(), nullptr);
    RecordingCore& started = StartCore();
    Step(3);

    EXPECT_EQ(framework::ArchitectureCore::Instance(), &started);
    EXPECT_EQ(record.calls, (Calls{"InitializeProviders", "StartApplication", "OnInitialized"}));
    ASSERT_NE(started.GetModelManager(), nullptr);
    ASSERT_NE(started.GetControllersManager(), nullptr);
    ASSERT_NE(started.GetUIManager(), nullptr);
    ASSERT_NE(started.GetEventManager(), nullptr);
    ASSERT_NE(started.GetResourcesManager(), nullptr);
    EXPECT_EQ(&Controllers().GetModelManager(), started.GetModelManager());
    EXPECT_EQ(&Controllers().GetEventManager(), started.GetEventManager());
    EXPECT_EQ(&started.GetUIManager()->GetControllersManager(), started.GetControllersManager());
    EXPECT_EQ(started.GetUIManager()->GetResourcesManager(), started.GetResourcesManager());
    EXPECT_EQ(&Models().Core(), &started);
    EXPECT_EQ(started.GetGameObject().GetScene().name, "DontDestroyOnLoad");
}

TEST_F(ArchitectureCoreTest, WithoutProvidersModelsRegisterWithoutDataOrBalance) {
    RecordingCore& started = StartCore();
    EXPECT_EQ(started.GetStateManager(), nullptr);
    EXPECT_EQ(started.GetBalanceInjector(), nullptr);
    auto& model = Models().GetOrCreate<NotedModel>();
    Step();
    EXPECT_EQ(model.GetStateManager(), nullptr);
    EXPECT_EQ(record.With("model."), (Calls{"model.Inject", "model.Initialize", "model.Subscribe"}));
}

TEST_F(ArchitectureCoreTest, WakesBeforeTheSceneObjectsLoadedWithIt) {
    platform::GameObject& root = platform::GameObject::Create("Root");
    root.SetActive(false);
    platform::GameObject& lamp = platform::GameObject::Create("Lamp");
    lamp.GetTransform().SetParent(&root.GetTransform());
    lamp.AddComponent<LampModel>();
    platform::GameObject& coreObject = platform::GameObject::Create("Core");
    coreObject.GetTransform().SetParent(&root.GetTransform());
    auto& added = coreObject.AddComponent<RecordingCore>();
    root.SetActive(true);

    EXPECT_EQ(record.calls, (Calls{"InitializeProviders", "StartApplication", "OnInitialized", "Lamp.Inject"}));
    EXPECT_EQ(added.GetModelManager()->Get<LampModel>(), lamp.GetComponent<LampModel>());
}

TEST_F(ArchitectureCoreTest, AFailingHookEndsStartUpAndKeepsWhatWasMade) {
    ExpectError("no providers today");
    RecordingCore& started =
        StartCore([](RecordingCore&) { throw platform::InvalidOperationError("no providers today"); });
    EXPECT_EQ(record.calls, (Calls{"InitializeProviders"}));
    EXPECT_NE(started.GetEventManager(), nullptr);
    EXPECT_NE(started.GetUIManager(), nullptr);
}

TEST_F(ArchitectureCoreTest, ASecondCoreReplacesTheInstanceAndTheFirstKeepsItsManagers) {
    RecordingCore& first = StartCore();
    auto* firstModels = first.GetModelManager();
    RecordingCore& second = StartCore();
    EXPECT_EQ(framework::ArchitectureCore::Instance(), &second);
    EXPECT_EQ(first.GetModelManager(), firstModels);
    EXPECT_NE(second.GetModelManager(), firstModels);

    platform::DestroyImmediate(second.GetGameObject());
    EXPECT_EQ(framework::ArchitectureCore::Instance(), nullptr) << "the instance never points at a destroyed core";
}

} // namespace
} // namespace frameworktest
