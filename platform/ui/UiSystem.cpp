#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/HierarchyRevision.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/detail/Lookup.h"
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

void UiSystem::LayCanvasesOut() {
    // The caches hold plain pointers into the tree: they are only used while
    // nothing has been made, moved, switched or destroyed since they were built.
    const std::uint64_t revision = detail::HierarchyRevision();
    if (laidOut_ && revision == revision_) {
        bool kept = true;
        for (std::size_t i = 0; i < canvases_.size() && kept; ++i) {
            canvases_[i].Update();
            kept = detail::HierarchyRevision() == revision_;
        }
        if (kept) return;
    }
    canvases_.clear();
    for (Canvas* canvas : detail::AllRegistered<Canvas>()) {
        if (!canvas->Enabled() || canvas->IsDestroyFlagged() || !canvas->IsRootCanvas()) continue;
        canvases_.emplace_back().Full(*canvas);
    }
    laidOut_ = true;
    // Read before the pass: a pass that changes the tree is followed by a whole one.
    revision_ = revision;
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
