#pragma once
// The "WidgetWindow" test scene (tests/data/scenes): on a full-screen canvas,
// laid out in pixels from the bottom left, the buttons Play (100..300 x
// 100..180, a white image with a tint for each state) and Next (400..600,
// default tints), the Quality dropdown (100..400 x 400..460, options Low,
// Medium, High, Medium chosen; its list hangs below it), the List scroll view
// (1000..1400 x 100..500, content 1200 high) with its Bar (1420..1460), the
// Coins label with an inline sprite, the Photo raw image and the Trigger image.
// Its Recorder writes what the scene's calls report.

#include <string>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/MessageArg.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {

class WidgetRecorder : public Behaviour {
    HF_TYPE_BODY(WidgetRecorder)
public:
    CallRecord calls;
    void Play() { calls.Add("Play"); }
    void Next() { calls.Add("Next"); }
    void Triggered() { calls.Add("Triggered"); }
    void Choice(const MessageArg& arg) { calls.Add("Choice " + std::to_string(std::get<int>(arg))); }
};
HF_TYPE(WidgetRecorder, "Tests.UI.WidgetRecorder", HF_BASES(Behaviour))

// Loads the scene into the running engine and steps until it has started.
inline WidgetRecorder* LoadWidgetWindow(Engine& engine, const std::string& file) {
    ComponentRegistry::Register<WidgetRecorder>();
    ComponentRegistry::RegisterMessage<WidgetRecorder>("Play", &WidgetRecorder::Play);
    ComponentRegistry::RegisterMessage<WidgetRecorder>("Next", &WidgetRecorder::Next);
    ComponentRegistry::RegisterMessage<WidgetRecorder>("Triggered", &WidgetRecorder::Triggered);
    ComponentRegistry::RegisterMessage<WidgetRecorder>("Choice", &WidgetRecorder::Choice);
    SceneManager::RegisterFile("WidgetWindow", 21, file);
    AsyncOperation* op = SceneManager::LoadSceneAsync("WidgetWindow");
    if (!op || !engine.RunUntil([op] { return op->isDone; }, 10)) return nullptr;
    engine.StepFrames(2, Engine::kDefaultDelta);
    return FindObjectOfType<WidgetRecorder>();
}

}  // namespace platform::testing
