// One frame of the trigger prompt following the selected trigger: the current
// player's handler looked up and the trigger's point projected to the screen
// by the main camera.

#include <benchmark/benchmark.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/KeyCode.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/general/Player.h"
#include "ui/general/PlayerManager.h"
#include "ui/general/PlayerTriggerHandler.h"
#include "ui/general/Trigger.h"
#include "ui/general/TriggerInputHandler.h"
#include "ui/general/TriggerUI.h"
#include "ui/windows/UIWindow.h"

namespace {

using namespace game::general;

// The prompt with its frame step callable from the loop.
class FollowingPrompt : public TriggerUI {
    HF_TYPE_BODY(FollowingPrompt)
public:
    // Calls the frame step directly, so the timed loop runs the prompt's own update and none of
    // the engine's other per-frame work.
    void FollowOneFrame() { LateUpdate(); }
};
HF_TYPE(FollowingPrompt, "Bench.Ui.FollowingPrompt", HF_BASES(TriggerUI))

void BM_TriggerPromptFollowFrame(benchmark::State& state) {
    // Logging is off for the whole run, setup included, and switched back on after the final
    // check.
    platform::Log::SetEnabled(false);
    platform::Engine engine(platform::EngineOptions{});
    platform::GameObject& eye = platform::GameObject::Create("Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0.0f, 1.6f, -3.0f});
    eye.AddComponent<platform::Camera>();
    platform::GameObject::Create("Players").AddComponent<PlayerManager>();
    Player& hero = platform::GameObject::Create("Hero").AddComponent<Player>();

    platform::GameObject& chest = platform::GameObject::Create("Chest");
    chest.GetTransform().SetPosition({1.0f, 0.0f, 4.0f});
    // Inactive while it is put together, so both components and the key are in place by the time
    // the object is switched on.
    chest.SetActive(false);
    Trigger& trigger = chest.AddComponent<Trigger>();
    chest.AddComponent<TriggerInputHandler>().keyCode = platform::KeyCode::E;
    chest.SetActive(true);

    platform::GameObject& promptObject = platform::GameObject::Create("Prompt");
    platform::GameObject& iconObject = platform::GameObject::Create("Icon");
    iconObject.GetTransform().SetParent(&promptObject.GetTransform(), false);
    platform::GameObject& labelObject = platform::GameObject::Create("Label");
    labelObject.GetTransform().SetParent(&promptObject.GetTransform(), false);
    // Same order as for the chest: the window name, icon and label are all assigned before
    // activation, so nothing wakes with a null icon or label.
    promptObject.SetActive(false);
    game::windows::UIWindow& window = promptObject.AddComponent<game::windows::UIWindow>();
    window.windowName = "TriggerPrompt";
    FollowingPrompt& prompt = promptObject.AddComponent<FollowingPrompt>();
    prompt.icon = &iconObject.AddComponent<platform::Image>();
    prompt.label = &labelObject.AddComponent<platform::Text>();
    promptObject.SetActive(true);
    engine.StepFrames(1);  // the prompt starts and follows the hero's handler

    // Selected only after the frame above, once the prompt is already following the handler.
    hero.TriggerHandler()->SetSelectedTrigger(&trigger);
    // Back to the origin, so that a position other than zero after the loop can only come from the
    // following itself.
    prompt.GetTransform().SetPosition({});
    // No engine frame runs in here and nothing in the scene moves, so each iteration repeats the
    // same projection.
    for (auto _ : state) {
        prompt.FollowOneFrame();
        benchmark::DoNotOptimize(prompt.GetTransform().Position());
    }
    // The chest stands 1 to the side of the camera and 7 away along z, so its projected x is not
    // expected to be exactly 0. An x still at 0 means the prompt was never moved, and the timing
    // would be of an update that did nothing.
    if (!window.IsVisible() || prompt.GetTransform().Position().x == 0.0f)
        state.SkipWithError("the prompt did not follow the trigger");
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_TriggerPromptFollowFrame);

}  // namespace
