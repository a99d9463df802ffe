#pragma once
// The example application: a core whose first hook creates the state manager
// over the JSON serializer of the preferences store, takes the packaged balance
// collection from the resources manager (none is made when it is missing) and
// creates the balance injector after the state manager, so every model gets its
// saved data before its tables. It is its own composition root: it registers the
// framework's and the example's data and row types first. Its other hooks are
// empty.
//
// The scene "ExampleScene" holds it, the host of ExampleController and one
// ExampleComponent. RegisterExampleApplication must run in the engine first.

#include "framework/core/ArchitectureCore.h"

namespace platform {
class Engine;
}

namespace framework {

class ExampleApplication : public ArchitectureCore {
    HF_TYPE_BODY(ExampleApplication)
protected:
    void InitializeProviders() override;
    void StartApplication() override {}
    void OnInitialized() override {}
};

HF_TYPE(ExampleApplication, "Architecture.Core.Example.ExampleApplication", HF_BASES(ArchitectureCore),
        .module = "Framework", .executionOrder = ArchitectureCore::kExecutionOrder)

// The example's scene components and the packaged balance collection's asset
// type, registered with the running engine.
// The example scene's components alone, for a game that registers the view
// components and asset types itself.
void RegisterExampleComponents();
void RegisterExampleApplication(platform::Engine& engine);

} // namespace framework
