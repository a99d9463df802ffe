// One show and hide of a bag-sized window: two pages of 20 slots each (every
// slot an image), the window registered by name, its input limits pushed and
// popped, and the opened and closed events delivered to a listener on the bus.

#include <benchmark/benchmark.h>

#include <string>

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "game/core/events/PlayerActionEvents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/WindowRegistrar.h"

namespace {

using game::windows::UIWindow;
using game::windows::UIWindowPage;

// Supplies the event bus without starting a game: both startup hooks are empty, so only what the
// base class sets up is present.
class WindowBenchCore : public framework::ArchitectureCore {
    HF_TYPE_BODY(WindowBenchCore)
protected:
    void StartApplication() override {}
    void OnInitialized() override {}
};
// Registered with the base class's execution order, stated here explicitly for the derived type.
HF_TYPE(WindowBenchCore, "Bench.Ui.WindowBenchCore", HF_BASES(framework::ArchitectureCore),
        .executionOrder = framework::ArchitectureCore::kExecutionOrder)

class WindowListener : public platform::Behaviour {
    HF_TYPE_BODY(WindowListener)
public:
    // One count for both events, so a show followed by a hide adds 2.
    int heard = 0;
    void Opened(const game::WindowOpenedEvent&) { ++heard; }
    void Closed(const game::WindowEvent&) { ++heard; }
};
HF_TYPE(WindowListener, "Bench.Ui.WindowListener", HF_BASES(platform::Behaviour))

platform::GameObject& Child(const std::string& name, platform::GameObject& parent) {
    platform::GameObject& go = platform::GameObject::Create(name);
    go.GetTransform().SetParent(&parent.GetTransform(), false);
    go.AddComponent<platform::RectTransform>();
    return go;
}

// Builds a page of 20 image slots under the bag. It is inactive until its name, default flag and
// input limit are set and its slots exist, so the page doesn't wake half configured.
UIWindowPage& Page(const std::string& name, platform::GameObject& bag, bool isDefault) {
    platform::GameObject& go = Child(name, bag);
    go.SetActive(false);
    UIWindowPage& page = go.AddComponent<UIWindowPage>();
    page.windowName = name;
    page.isDefaultPage = isDefault;
    page.limitUIInput = true;
    for (int i = 0; i < 20; ++i) Child(name + "Slot" + std::to_string(i), go).AddComponent<platform::Image>();
    go.SetActive(true);
    return page;
}

// Sets up the core, registrar, listener and bag in that order, then times direct calls to show and
// hide with no engine frame between them. What a window would leave for a later frame is not in
// the figure.
void BM_BagWindowShowThenHide(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    platform::Engine engine(platform::EngineOptions{});
    // Has to come before the bus is fetched below, which dereferences the core's instance without
    // a null check.
    platform::GameObject::Create("Core").AddComponent<WindowBenchCore>();
    platform::GameObject::Create("Registrar").AddComponent<game::windows::WindowRegistrar>();
    WindowListener& listener = platform::GameObject::Create("Listener").AddComponent<WindowListener>();
    framework::EventManager& bus = *framework::ArchitectureCore::Instance()->GetEventManager();
    // Subscribed before the bag is built, so an event raised during setup would be counted as
    // well.
    bus.Subscribe<game::WindowOpenedEvent>(&listener, &WindowListener::Opened);
    bus.Subscribe<game::WindowEvent>(&listener, &WindowListener::Closed);

    platform::GameObject& bag = platform::GameObject::Create("Bag");
    bag.AddComponent<platform::RectTransform>();
    // The pages are children of the bag before it gets its window component, and just one of them
    // is the default page.
    Page("Slots", bag, true);
    Page("Stats", bag, false);
    UIWindow& window = bag.AddComponent<UIWindow>();
    window.windowName = "Bag";
    // The window limits UI input as its pages do and also blocks the player's, so showing and
    // hiding it includes the input work as well as the visuals.
    window.limitUIInput = true;
    window.blockPlayerInput = true;
    engine.StepFrames(2);  // pages start and join the window; all hide instantly

    for (auto _ : state) {
        window.Show();
        window.Hide();
    }
    benchmark::DoNotOptimize(listener.heard);
    // Each iteration must deliver exactly one opened and one closed event: 1000 iterations give
    // 2000. The comparison is exact, so an extra event, such as one from the initial hide, fails
    // the run just as a lost one does.
    if (listener.heard != 2 * static_cast<int>(state.iterations())) state.SkipWithError("events were lost");
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_BagWindowShowThenHide);

}  // namespace
