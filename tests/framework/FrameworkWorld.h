#pragma once
// A headless engine with a running framework core, for the tests of the model
// and controller layers, and small models that write their steps to a record.

#include <functional>
#include <string>

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "framework/models/Model.h"
#include "framework/models/ModelManager.h"
#include "framework/models/SceneModel.h"
#include "platform/engine/GameObject.h"
#include "tests/platform/engine/TestWorld.h"

namespace frameworktest {

using platform::testing::CallRecord;
using Calls = std::vector<std::string>;

// The record the test objects below write to; set by each fixture.
inline CallRecord* currentRecord = nullptr;
inline void Note(const std::string& call) {
    if (currentRecord) currentRecord->Add(call);
}

// A core whose hooks write to the record; a hook can be made to fail.
class RecordingCore : public framework::ArchitectureCore {
    HF_TYPE_BODY(RecordingCore)
public:
    std::function<void(RecordingCore&)> providers;  // runs inside InitializeProviders

    using ArchitectureCore::GetBalanceInjector;
    using ArchitectureCore::SetBalanceInjector;
    using ArchitectureCore::SetControllersManager;
    using ArchitectureCore::SetEventManager;
    using ArchitectureCore::SetModelManager;
    using ArchitectureCore::SetResourcesManager;
    using ArchitectureCore::SetStateManager;
    using ArchitectureCore::SetUIManager;

protected:
    void InitializeProviders() override {
        Note("InitializeProviders");
        if (providers) providers(*this);
    }
    void StartApplication() override { Note("StartApplication"); }
    void OnInitialized() override { Note("OnInitialized"); }
};
HF_TYPE(RecordingCore, "Tests.Framework.RecordingCore", HF_BASES(framework::ArchitectureCore),
        .executionOrder = framework::ArchitectureCore::kExecutionOrder)

// A plain model that writes "<name>.<Step>".
class NotedModel : public framework::Model {
    HF_TYPE_BODY(NotedModel)
public:
    std::string name = "model";
    bool failInject = false;
    bool failInitialize = false;

protected:
    void Inject(framework::ArchitectureCore&) override {
        Note(name + ".Inject");
        if (failInject) throw platform::InvalidOperationError(name + " cannot inject");
    }
    void Subscribe() override { Note(name + ".Subscribe"); }
    void UnSubscribe() override { Note(name + ".UnSubscribe"); }
    void Initialize() override {
        Note(name + ".Initialize");
        if (failInitialize) throw platform::InvalidOperationError(name + " cannot start");
    }
};
HF_TYPE(NotedModel, "Tests.Framework.NotedModel", HF_BASES(framework::Model))

// A model interface and two models that have it.
class IWeather {
public:
    virtual ~IWeather() = default;
};
HF_TYPE(IWeather, "Tests.Framework.IWeather", HF_NO_BASES)

class RainModel : public NotedModel, public IWeather {
    HF_TYPE_BODY(RainModel)
public:
    RainModel() { name = "rain"; }
};
HF_TYPE(RainModel, "Tests.Framework.RainModel", HF_BASES(NotedModel, IWeather))

class StormModel : public RainModel {
    HF_TYPE_BODY(StormModel)
public:
    StormModel() { name = "storm"; }
};
HF_TYPE(StormModel, "Tests.Framework.StormModel", HF_BASES(RainModel))

// A scene model that writes "<object name>.<Step>".
class LampModel : public framework::SceneModel {
    HF_TYPE_BODY(LampModel)
protected:
    void Inject() override { Note(Name() + ".Inject"); }
    void Initialize() override { Note(Name() + ".Initialize"); }
    void Subscribe() override { Note(Name() + ".Subscribe"); }
    void Unsubscribe() override { Note(Name() + ".Unsubscribe"); }
};
HF_TYPE(LampModel, "Tests.Framework.LampModel", HF_BASES(framework::SceneModel))

// A started engine with a core on its own object ("Core").
class FrameworkWorld : public platform::testing::TestWorld {
protected:
    FrameworkWorld() { currentRecord = &record; }
    ~FrameworkWorld() override { currentRecord = nullptr; }

    // Adds the core; providers run inside its first hook.
    RecordingCore& StartCore(std::function<void(RecordingCore&)> providers = {}) {
        platform::GameObject& go = platform::GameObject::Create("Core");
        go.SetActive(false);
        RecordingCore& added = go.AddComponent<RecordingCore>();
        added.providers = std::move(providers);
        go.SetActive(true);
        core = &added;
        return added;
    }

    framework::ModelManager& Models() { return *core->GetModelManager(); }
    framework::ControllersManager& Controllers() { return *core->GetControllersManager(); }
    framework::EventManager& Bus() { return *core->GetEventManager(); }

    RecordingCore* core = nullptr;
};

} // namespace frameworktest
