#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace platform {

UiSystem* UiSystem::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->Instance<UiSystem>() : nullptr;
}

void UiSystem::MarkForRebuild(RectTransform& rect) {
    if (std::none_of(marked_.begin(), marked_.end(), [&](const WeakRef<RectTransform>& r) { return r.Get() == &rect; }))
        marked_.emplace_back(&rect);
}

std::vector<RectTransform*> UiSystem::TakeMarked() {
    std::vector<RectTransform*> out;
    for (const auto& ref : marked_)
        if (RectTransform* rect = ref.Get(); rect && !rect->IsDestroyFlagged()) out.push_back(rect);
    marked_.clear();
    return out;
}

void InstallUi(Engine& engine) {
    RegisterUiComponents();
    // The hooks own the module's state; it lives as long as the engine.
    auto system = std::make_shared<UiSystem>();
    engine.SetInstance<UiSystem>(system.get());
    engine.AddPhaseHook(EnginePhase::Input, [] {
        if (EventSystem* events = EventSystem::current()) events->Process();
    });
    engine.AddPhaseHook(EnginePhase::Layout, [system, &engine] { LayoutRebuilder::RunLayoutPhase(engine); });
}

}  // namespace platform
