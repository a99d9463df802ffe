// One drag step of a paged carousel over 50 elements: the row follows the
// pointer and checks whether it passed half an element.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventData.h"
#include "ui/scrolling/HorizontalElementScrolling.h"

namespace {

using platform::GameObject;

// Creates a rectangle under the parent, or at the root if the parent is null. Both anchors are at
// the middle of the parent's left edge, so positions are measured rightwards from there and the
// size is the plain width and height.
platform::RectTransform& Rect(const std::string& name, GameObject* parent, platform::Vector2 position,
                              platform::Vector2 size) {
    GameObject& object = GameObject::Create(name);
    if (parent) object.GetTransform().SetParent(&parent->GetTransform(), false);
    auto& rect = object.AddComponent<platform::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0.5f};
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

void BM_CarouselDragStepOver50(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    platform::Engine engine(platform::EngineOptions{});
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<platform::RectTransform>();
    canvas.AddComponent<platform::Canvas>();
    platform::RectTransform& viewport = Rect("Viewport", &canvas, {0, 0}, {400, 200});
    // 50 elements of 200 with gaps of 20 make a pitch of 220; no gap follows the last, so the
    // width is 10980.
    platform::RectTransform& content = Rect("Content", &viewport.GetGameObject(), {0, 0}, {50 * 220 - 20, 200});
    // With the pivot on the left edge, position 0 puts the start of the row at the start of the
    // viewport.
    content.pivot = {0, 0.5f};
    // Positions are element centres: the first is at 100 and the last at 10880, which ends exactly
    // at the content's width of 10980.
    for (int i = 0; i < 50; ++i) Rect("Element" + std::to_string(i), &content.GetGameObject(), {100.0f + 220.0f * i, 0}, {200, 200});
    auto& row = viewport.GetGameObject().AddComponent<game::scrolling::HorizontalElementScrolling>();
    row.content = &content;
    row.viewport = &viewport;
    // Lets the row start and settle with its content and viewport assigned before the drag begins.
    engine.StepFrames(3);
    platform::PointerEventData data;
    // One drag spans the whole loop, so the begin and end handlers are not timed.
    row.OnBeginDrag(data);
    float direction = -1;
    for (auto _ : state) {
        // Back and forth over the whole row.
        if (row.Order() == 49) direction = 1;
        // The direction turns only at the two end elements, 0 and 49, and holds in between, so the
        // drag never stays pushing against one end.
        if (row.Order() == 0) direction = -1;
        // Six steps of 37 make 222, just over the pitch of 220. Most steps therefore only move the
        // row, and a few also change the current element.
        data.delta = {37 * direction, 0};
        row.OnDrag(data);
        benchmark::DoNotOptimize(row.Order());
    }
    row.OnEndDrag(data);
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_CarouselDragStepOver50);

}  // namespace
