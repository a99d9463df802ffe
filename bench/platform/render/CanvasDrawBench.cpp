// Drawing a canvas of 200 inventory-like slots (a frame, an icon and a count
// text each) off-screen at 1920 x 1080, over an empty world: with the same
// texts every frame (the drawn runs are reused) and with every count changing
// each frame (every run is drawn by the font again).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/FrameRenderer.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "tests/SourcePaths.h"

namespace platform::bench {

namespace {

// Places `go` under `parent` with a rectangle measured from the parent's lower left corner. With
// both anchors and the pivot at (0, 0), `position` is the offset between the two lower left
// corners and `size` is the full size, whatever size the parent has.
RectTransform& Rect(GameObject& go, Transform& parent, Vector2 position, Vector2 size) {
    go.GetTransform().SetParent(&parent, false);
    auto& rect = go.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vector2(0, 0);
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// Keeps the address of each count text in slot order, so that the timed loop can rewrite the
// counts without searching the scene for them.
struct SlotCanvas {
    std::vector<Text*> counts;

    SlotCanvas() {
        GameObject& canvasObject = GameObject::Create("Canvas");
        canvasObject.AddComponent<RectTransform>();
        canvasObject.AddComponent<Canvas>();
        for (int i = 0; i < 200; ++i) {
            // Twenty columns 92 apart, rows 100 apart. Slot 0 stands at (40, 60) and slot 199, in
            // column 19 of row 9, at (1788, 960); its size of 84 by 92 brings it to (1872, 1052),
            // still inside 1920 by 1080.
            const Vector2 at(40.0f + static_cast<float>(i % 20) * 92.0f, 60.0f + static_cast<float>(i / 20) * 100.0f);
            GameObject& slot = GameObject::Create("Slot" + std::to_string(i));
            Rect(slot, canvasObject.GetTransform(), at, {84, 92});
            slot.AddComponent<Image>().color = Color(0.2f, 0.2f, 0.25f, 1);
            GameObject& icon = GameObject::Create("Icon");
            Rect(icon, slot.GetTransform(), {12, 24}, {60, 60});
            icon.AddComponent<Image>().color = Color(0.8f, 0.5f, 0.2f, 1);
            GameObject& count = GameObject::Create("Count");
            Rect(count, slot.GetTransform(), {4, 2}, {76, 24});
            Text& text = count.AddComponent<Text>();
            text.fontSize = 18;
            text.alignment = TextAnchor::LowerRight;
            text.text = "x" + std::to_string(i + 1);
            counts.push_back(&text);
        }
    }
};

void DrawCanvasOf200Slots(benchmark::State& state) {
    const bool changing = state.range(0) != 0;
    Log::SetEnabled(false);
    {
        EngineOptions options;
        options.contentDir = HF_CONTENT_DIR;
        options.dataDir = std::filesystem::temp_directory_path();
        Engine engine(std::move(options));
        Screen::SetResolution(1920, 1080, false);
        FrameRenderer renderer(engine);
        renderer.SetDrawEveryFrame(false);
        SlotCanvas canvas;
        engine.Step();
        // Drawn once before the timed loop, so that first-time setup stays out of the figures.
        renderer.Draw();
        int frame = 0;
        for (auto _ : state) {
            if (changing) {
                ++frame;
                // Frame 1 writes x200 to x399 and frame 2 x400 to x599, so no slot keeps its text.
                // Building the strings is timed too.
                for (std::size_t i = 0; i < canvas.counts.size(); ++i)
                    canvas.counts[i]->text = "x" + std::to_string(frame * 200 + static_cast<int>(i));
            }
            renderer.Draw();
        }
    }
    // Logging returns only after the block has destroyed the renderer and the engine, so their
    // shutdown is silent as well.
    Log::SetEnabled(true);
}
BENCHMARK(DrawCanvasOf200Slots)->Arg(0)->Arg(1)->ArgName("textChanging")->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace platform::bench
