#include "framework/core/ArchitectureCore.h"

#include <gtest/gtest.h>

#include "framework/balance/BalanceInjector.h"
#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "framework/models/ModelManager.h"
#include "framework/resources/ResourcesManager.h"
#include "framework/state/PreferencesJsonSerializer.h"
#include "framework/state/StateManager.h"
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

// Every manager the core holds is held by others too (the controllers manager
// keeps the bus and the model registry, models keep the state manager, ...), so
// once set it cannot be replaced: the setter refuses and the holders keep a
// manager that lives. The two that a core makes in its first hook may be set
// once.
// A balance provider with no tables.
class NoTables : public framework::BalanceProviderBase<void> {
public:
    std::unique_ptr<framework::BalanceTable> GetBalance(const framework::BalanceRowType&) override { return nullptr; }
};

std::unique_ptr<framework::BalanceInjector> MakeInjector(RecordingCore& core) {
    return std::make_unique<framework::BalanceInjector>(*core.GetModelManager(), std::make_unique<NoTables>(),
                                                        std::make_shared<framework::BalanceTypes>());
}

struct Replacement {
    const char* name;
    std::function<void(RecordingCore&)> replace;
    friend void PrintTo(const Replacement& r, std::ostream* out) { *out << r.name; }
};

class ManagerReplacement : public FrameworkWorld, public ::testing::WithParamInterface<Replacement> {};

TEST_P(ManagerReplacement, IsRefusedOnceTheManagerIsSet) {
    RecordingCore& started = StartCore([](RecordingCore& made) {
        made.SetStateManager(std::make_unique<framework::StateManager>(
            *made.GetModelManager(), std::make_unique<framework::PreferencesJsonSerializer>(), nullptr));
        made.SetBalanceInjector(MakeInjector(made));
    });
    auto* bus = started.GetEventManager();
    auto* models = started.GetModelManager();
    auto* controllers = started.GetControllersManager();
    auto* state = started.GetStateManager();
    try {
        GetParam().replace(started);
        FAIL() << "a held manager was replaced";
    } catch (const platform::InvalidOperationError& error) {
        EXPECT_EQ(std::string(error.what()),
                  std::string("[ArchitectureCore] The ") + GetParam().name +
                      " is set already and others hold it; it cannot be replaced");
    }
    EXPECT_EQ(started.GetEventManager(), bus);
    EXPECT_EQ(started.GetModelManager(), models);
    EXPECT_EQ(started.GetControllersManager(), controllers);
    EXPECT_EQ(started.GetStateManager(), state);
    EXPECT_EQ(&Controllers().GetEventManager(), started.GetEventManager());
    EXPECT_EQ(&Controllers().GetModelManager(), started.GetModelManager());
    EXPECT_EQ(&started.GetUIManager()->GetControllersManager(), started.GetControllersManager());

    // What still holds the managers keeps working.
    auto& model = Models().GetOrCreate<NotedModel>();
    EXPECT_EQ(model.GetStateManager(), started.GetStateManager());
}

INSTANTIATE_TEST_SUITE_P(
    ArchitectureCore, ManagerReplacement,
    ::testing::Values(
        Replacement{"EventManager", [](RecordingCore& c) { c.SetEventManager(std::make_unique<framework::EventManager>()); }},
        Replacement{"ModelManager",
                    [](RecordingCore& c) { c.SetModelManager(std::make_unique<framework::ModelManager>(c)); }},
        Replacement{"ControllersManager",
                    [](RecordingCore& c) {
                        c.SetControllersManager(std::make_unique<framework::ControllersManager>(
                            *c.GetModelManager(), *c.GetEventManager()));
                    }},
        Replacement{"UIManager",
                    [](RecordingCore& c) {
                        c.SetUIManager(std::make_unique<framework::UIManager>(*c.GetControllersManager()));
                    }},
        Replacement{"ResourcesManager",
                    [](RecordingCore& c) { c.SetResourcesManager(std::make_unique<framework::ResourcesManager>()); }},
        Replacement{"StateManager", [](RecordingCore& c) { c.SetStateManager(nullptr); }},
        Replacement{"BalanceInjector",
                    [](RecordingCore& c) { c.SetBalanceInjector(MakeInjector(c)); }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace frameworktest
