// A window of 200 inventory slots: a scrolling grid of buttons, each with an
// icon and a count label, on a 1920 x 1080 overlay canvas.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputScript.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/widgets/Mask.h"
#include "platform/ui/events/Raycasters.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/layout/ContentSizeFitter.h"

namespace platform::bench {

namespace {

RectTransform& Rect(const std::string& name, Transform& parent, Vector2 size) {
    GameObject& go = GameObject::Create(name);
    go.GetTransform().SetParent(&parent, false);
    auto& rect = go.AddComponent<RectTransform>();
    rect.sizeDelta = size;
    return rect;
}

struct SlotWindow {
    Engine engine;
    RectTransform* content = nullptr;
    int clicks = 0;

    SlotWindow() {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<GraphicRaycaster>();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        RectTransform& view = Rect("Window", canvas.GetTransform(), {1000, 800});
        view.GetGameObject().AddComponent<Image>();
        view.GetGameObject().AddComponent<RectMask2D>();
        auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
        content = &Rect("Content", view.GetTransform(), {1000, 0});
        content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
        auto& grid = content->GetGameObject().AddComponent<GridLayoutGroup>();
        grid.cellSize = {180, 180};
        grid.spacing = {10, 10};
        grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 5;
        content->GetGameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        scroll.content = WeakRef<RectTransform>(content);
        for (int i = 0; i < 200; ++i) {
            RectTransform& slot = Rect("Slot" + std::to_string(i), content->GetTransform(), {180, 180});
            slot.GetGameObject().AddComponent<Image>();
            slot.GetGameObject().AddComponent<Button>().onClick.AddListener(std::function<void()>([this] { ++clicks; }));
            RectTransform& icon = Rect("Icon", slot.GetTransform(), {120, 120});
            icon.GetGameObject().AddComponent<Image>().raycastTarget = false;
            RectTransform& count = Rect("Count", slot.GetTransform(), {60, 30});
            auto& label = count.GetGameObject().AddComponent<Text>();
            label.SetText("<b>x" + std::to_string(i) + "</b>");
            label.raycastTarget = false;
        }
        engine.Step();
    }
};

}  // namespace

// One layout pass over the window: the grid places 200 slots, the fitter sizes
// the content, every rect is synced.
static void BM_UiLayoutWindow200Slots(benchmark::State& state) {
    SlotWindow window;
    for (auto _ : state) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*window.content);
        benchmark::DoNotOptimize(window.content->rect());
    }
}
BENCHMARK(BM_UiLayoutWindow200Slots);

// Raycasting one pointer position through the window (the hit test every
// pointer event starts with).
static void BM_UiRaycastWindow200Slots(benchmark::State& state) {
    SlotWindow window;
    PointerEventData data;
    data.position = {700, 700};
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        EventSystem::current()->RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_UiRaycastWindow200Slots);

// A whole click on a slot: four frames (move, press, release, settle) with the
// pointer pass in the input phase and the layout pass in the layout phase.
static void BM_UiClickFramesWindow200Slots(benchmark::State& state) {
    SlotWindow window;
    for (auto _ : state) {
        InputScript().MoveMouse({700, 700}).Wait(1).MouseDown(0, {700, 700}).Wait(1).MouseUp(0, {700, 700}).Play();
        window.engine.StepFrames(4);
    }
    if (window.clicks == 0) state.SkipWithError("the click did not reach a slot");
}
BENCHMARK(BM_UiClickFramesWindow200Slots);

}  // namespace platform::bench
