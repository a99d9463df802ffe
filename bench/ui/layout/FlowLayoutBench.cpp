// A layout pass of a flow layout over 500 children of mixed widths and heights.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "ui/layout/FlowLayoutGroup.h"

namespace {

using platform::GameObject;

// Builds a 1200 by 900 flow rectangle under a canvas, fills it once, then rebuilds only that
// rectangle in the loop. The children don't change between iterations, so each pass lays out the
// same input.
void BM_FlowLayoutOf500(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    platform::Engine engine(platform::EngineOptions{});
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<platform::RectTransform>();
    canvasObject.AddComponent<platform::Canvas>();
    GameObject& flowObject = GameObject::Create("Flow");
    flowObject.GetTransform().SetParent(&canvasObject.GetTransform(), false);
    auto& rect = flowObject.AddComponent<platform::RectTransform>();
    rect.sizeDelta = {1200, 900};
    auto& flow = flowObject.AddComponent<game::layout::FlowLayoutGroup>();
    flow.Spacing = {4, 4};
    for (int i = 0; i < 500; ++i) {
        GameObject& child = GameObject::Create("Child" + std::to_string(i));
        child.GetTransform().SetParent(&flowObject.GetTransform(), false);
        auto& childRect = child.AddComponent<platform::RectTransform>();
        // Widths run from 40 to 129 and heights from 30 to 69: child 0 is 40 by 30, child 1 is 77
        // by 41, child 3 is 61 by 63. The steps 37 and 11 share no factor with 90 and 40, so
        // widths repeat only after 90 children and heights after 40, and neighbours differ in
        // both.
        childRect.sizeDelta = {static_cast<float>(40 + (i * 37) % 90), static_cast<float>(30 + (i * 11) % 40)};
    }
    for (auto _ : state) {
        // Forced and immediate, so the pass happens inside the timed loop without an engine frame.
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        benchmark::DoNotOptimize(flow.ActualRows());
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_FlowLayoutOf500);

}  // namespace
