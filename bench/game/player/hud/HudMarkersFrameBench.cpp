// The HUD over a busy home: one frame while all 30 pooled floating texts are
// up and 20 production stations run a round, each station's marker (the
// shipped crafting marker) filling its slider and following its station; and
// a burst of 30 texts shown in one frame on a pool that is already full, each
// taking the text shown longest ago.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingRows.h"
#include "game/crafting/WorkbenchSaveData.h"
#include "game/crafting/production/WorkbenchNotificationsController.h"
#include "game/crafting/production/ProductionStateMarker.h"
#include "game/crafting/production/ProductionStateMarkerConfig.h"
#include "game/crafting/production/ProductionStateView.h"
#include "game/crafting/production/ProductionTypes.h"
#include "game/player/hud/FloatingTextController.h"
#include "game/player/hud/FloatingTextMy.h"
#include "game/player/hud/PlayerHudTypes.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "tests/SourcePaths.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

constexpr std::size_t kTexts = game::FloatingTextController::kPoolSize;
constexpr int kStations = 20;
constexpr std::int32_t kNow = 1'800'000'000;

platform::EngineOptions Options() {
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    return options;
}

// A main camera over the yard, the HUD's canvas with its floating texts laid
// out as the inventory HUD ships them, 30 hit points to float texts over, the
// marker host with the shipped marker config, and 20 stations crafting a
// 120 s round started 30 s ago.
struct HudWorld {
    HudWorld() : engine(Options()) {
        game::RegisterPlayerHudComponents();
        game::RegisterProductionComponents();
        GameObject& eye = GameObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition(Vector3(0, 12, -14));
        eye.GetTransform().LookAt(Vector3());
        eye.AddComponent<platform::Camera>();

        GameObject& hud = GameObject::Create("Hud");
        hud.AddComponent<platform::RectTransform>().sizeDelta = Vector2(1920, 1080);
        hud.AddComponent<platform::Canvas>();
        GameObject& area = GameObject::Create("FloatingTexts");
        area.SetActive(false);
        area.GetTransform().SetParent(&hud.GetTransform(), false);
        auto& areaRect = area.AddComponent<platform::RectTransform>();
        areaRect.anchorMin = Vector2(0, 0);
        areaRect.anchorMax = Vector2(1, 1);
        areaRect.sizeDelta = Vector2(0, 0);
        GameObject& item = GameObject::Create("FloatingTextItem");
        item.SetActive(false);
        item.GetTransform().SetParent(&area.GetTransform(), false);
        item.AddComponent<platform::RectTransform>().sizeDelta = Vector2(200, 50);
        auto& label = item.AddComponent<platform::Text>();
        label.fontSize = 30;
        auto& animator = item.AddComponent<platform::Animator>();
        animator.controller = platform::Resources::Load<platform::AnimatorController>("FloatingText");
        auto& text = item.AddComponent<game::FloatingTextMy>();
        text.animator = &animator;
        text.text = &label;
        area.AddComponent<game::FloatingTextController>().itemTemplate = &text;
        area.SetActive(true);

        for (std::size_t i = 0; i < kTexts; ++i) {
            GameObject& at = GameObject::Create("Hit");
            at.GetTransform().SetPosition(
                Vector3(static_cast<float>(i % 6) * 2 - 5, 1.5f, static_cast<float>(i / 6) * 2 - 4));
            hits.push_back(&at.GetTransform());
        }

        GameObject& host = GameObject::Create("WorkbenchNotificationsController");
        host.SetActive(false);
        host.AddComponent<game::ProductionStateMarkerModel>().config =
            platform::Resources::Load<game::ProductionStateMarkerConfig>(game::ProductionStateMarkerConfig::kResourceName);
        host.AddComponent<game::WorkbenchNotificationsController>();
        host.SetActive(true);

        row.BlueprintId = 9001;
        row.CraftingTimeDuration = 120;
        record.TimeStartCraft = kNow - 30;
        for (int i = 0; i < kStations; ++i) {
            GameObject& station = GameObject::Create("Workbench");
            station.GetTransform().SetPosition(Vector3(static_cast<float>(i % 5) * 4 - 8, 0, static_cast<float>(i / 5) * 4));
            auto& view = station.AddComponent<game::ProductionStateView>();
            view.clock = [] { return kNow; };
            view.Init("Workbench", &blueprint, &record);
            view.SetState(game::ProductionState::StateCrafting);
            views.push_back(&view);
        }
        engine.StepFrames(2);  // the markers have started
    }

    void ShowAll() {
        for (std::size_t i = 0; i < kTexts; ++i)
            game::FloatingTextController::Show(kLabels[i % kLabels.size()], *hits[i], i % 7 == 0, false);
    }
    int Shown() const {
        int shown = 0;
        for (const auto& item : game::FloatingTextController::Instance()->Pool())
            shown += item.Get() && item->GetGameObject().ActiveSelf();
        return shown;
    }
    // Every station has its marker at its offset, its slider at 30 of 120.
    bool MarkersFollow() const {
        for (const game::ProductionStateView* view : views) {
            const game::ProductionStateMarker* marker = view->CurrentMarker();
            if (!marker || !marker->root.Get() || !marker->progressSlider.Get()) return false;
            const Vector3 expected = view->GetTransform().Position() + marker->offset;
            if ((marker->root->Position() - expected).Magnitude() > 1e-3f) return false;
            if (marker->progressSlider->Value() != 30.0f) return false;
        }
        return true;
    }

    static constexpr std::array<const char*, 4> kLabels{"-12", "+12", "7", "-130"};
    platform::MemoryLogSink log;
    platform::ScopedLogSink quiet{log, false};
    platform::Engine engine;
    std::vector<const platform::Transform*> hits;
    game::CraftingBlueprintConfig row;
    const game::BlueprintEntity blueprint{row};
    game::WorkbenchSaveData record;
    std::vector<game::ProductionStateView*> views;
};

// A text lasts its one-second clip; the texts are shown again, untimed, before
// they go, so that every timed frame draws all 30.
void BM_HudFrameWithFloatingTextsAndMarkers(benchmark::State& state) {
    HudWorld world;
    world.ShowAll();
    int frames = 0;
    for (auto _ : state) {
        if (++frames == 20) {
            state.PauseTiming();
            world.ShowAll();
            frames = 0;
            state.ResumeTiming();
        }
        world.engine.Step(platform::Engine::kDefaultDelta);
    }
    if (world.Shown() != static_cast<int>(kTexts)) state.SkipWithError("not every text is up");
    if (!world.MarkersFollow()) state.SkipWithError("a marker does not follow its station");
}
BENCHMARK(BM_HudFrameWithFloatingTextsAndMarkers)->Unit(benchmark::kMicrosecond);

void BM_ShowFloatingTextsOnAFullPool(benchmark::State& state) {
    HudWorld world;
    world.ShowAll();
    for (auto _ : state) {
        // A frame between bursts, as in play: it sweeps the hide timers the
        // shows cancelled, which a burst without frames would pile up.
        state.PauseTiming();
        world.engine.Step(platform::Engine::kDefaultDelta);
        state.ResumeTiming();
        world.ShowAll();
    }
    if (world.Shown() != static_cast<int>(kTexts)) state.SkipWithError("not every text is up");
}
BENCHMARK(BM_ShowFloatingTextsOnAFullPool)->Unit(benchmark::kMicrosecond);

}  // namespace
