#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/crafting/effects/CraftingEffectCarpentryTable.h"
#include "game/crafting/effects/CraftingEffectController.h"
#include "game/crafting/effects/CraftingEffectFire.h"
#include "game/crafting/effects/CraftingEffectGarden.h"
#include "game/crafting/effects/CraftingEffectMeatDryer.h"
#include "game/crafting/effects/CraftingEffectSkinDryer.h"
#include "game/crafting/effects/TurningObject.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "tests/SourcePaths.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int32_t kNow = 1'700'000'000;

// A station that started a minute ago with inputs for 100 units of 60 s and
// room for 99: it crafts for as long as the benchmark runs.
game::CraftingEffectState Crafting(std::uint32_t product) {
    game::CraftingEffectState state;
    state.timeStart = kNow - 60;
    state.timePerUnit = 60.0f;
    state.itemsForCraft = {game::CraftingEffectItem(5, 200, 999, 2)};
    state.rewardsForCraft = {game::CraftingEffectItem(product, 0, 99, 1)};
    return state;
}

platform::EngineOptions Options(const char* folder) {
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / folder;
    return options;
}

// The stations of a home: carpentry tables with their saws, fires with
// particles and a light, meat dryers and skin dryers, in turn, each bound
// to its own id and crafting. Every reading of an effect's clock is counted,
// so that the frames in which the controller refreshed an effect are known.
void AddStations(int count, std::int64_t& clockReadings) {
    for (int i = 0; i < count; ++i) {
        platform::GameObject& station = platform::GameObject::Create("Station" + std::to_string(i));
        game::CraftingEffect* effect = nullptr;
        switch (i % 4) {
            case 0: {
                auto& table = station.AddComponent<game::CraftingEffectCarpentryTable>();
                platform::GameObject& saw = platform::GameObject::Create("Saw");
                saw.GetTransform().SetParent(&station.GetTransform(), false);
                table.turningObject = &saw.AddComponent<game::TurningObject>();
                effect = &table;
                break;
            }
            case 1: {
                auto& fire = station.AddComponent<game::CraftingEffectFire>();
                platform::GameObject& flames = platform::GameObject::Create("Flames");
                flames.GetTransform().SetParent(&station.GetTransform(), false);
                auto& particles = flames.AddComponent<platform::ParticleSystem>();
                particles.Stop();
                platform::GameObject& lamp = platform::GameObject::Create("Lamp");
                lamp.GetTransform().SetParent(&station.GetTransform(), false);
                fire.particles = &particles;
                fire.light = &lamp.AddComponent<platform::Light>();
                effect = &fire;
                break;
            }
            case 2: {
                auto& dryer = station.AddComponent<game::CraftingEffectMeatDryer>();
                platform::GameObject& meat = platform::GameObject::Create("Meat");
                meat.GetTransform().SetParent(&station.GetTransform(), false);
                dryer.target = &meat;
                effect = &dryer;
                break;
            }
            default: {
                auto& dryer = station.AddComponent<game::CraftingEffectSkinDryer>();
                for (std::int32_t id : {21, 22, 23}) {
                    platform::GameObject& skin = platform::GameObject::Create("Skin" + std::to_string(id));
                    skin.GetTransform().SetParent(&station.GetTransform(), false);
                    dryer.items.push_back({"skin", id, &skin});
                }
                effect = &dryer;
                break;
            }
        }
        effect->clock = [&clockReadings] {
            ++clockReadings;
            return kNow;
        };
        effect->SetUniqueId("Station" + std::to_string(i));
        effect->SetState(Crafting(21 + static_cast<std::uint32_t>(i % 3)));
    }
}

// One pass of the controller over N registered effects: the frames from the
// one that refreshes the first effect to the one that closes the pass (N
// refreshes, one a frame, and the closing frame that drops removed effects),
// in a world holding only the N stations. Each frame is timed on its own; the
// frames of the two-second wait between passes are stepped as well but not
// counted in the pass. Their mean is given as idleFrame, the same world's
// frame without a refresh, beside the pass's mean frame (passFrame).
void BM_CraftingEffectPass(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    platform::Log::SetEnabled(false);
    {
        platform::Engine engine(Options("hollowfield-crafting-effect-bench"));
        game::PrefsTables tables;
        game::PrefsStore::ScopedBinding binding{tables};
        std::int64_t clockReadings = 0;
        AddStations(count, clockReadings);
        game::CraftingEffectController::Create();
        auto& controller = game::CraftingEffectController::Instance();
        // Into the steady state: two whole passes, the fires burning.
        engine.RunUntil([&] { return controller.Passes() >= 2; }, 100000);

        std::int64_t passFrames = 0, idleFrames = 0;
        double passSeconds = 0, idleSeconds = 0;
        for (auto _ : state) {
            const int passes = controller.Passes();
            double seconds = 0;
            std::int64_t frames = 0;
            while (controller.Passes() == passes) {
                const std::int64_t readings = clockReadings;
                const auto start = Clock::now();
                engine.Step(platform::Engine::kDefaultDelta);
                const double took = std::chrono::duration<double>(Clock::now() - start).count();
                if (clockReadings != readings || controller.Passes() != passes) {
                    seconds += took;
                    ++frames;
                } else if (frames == 0) {
                    idleSeconds += took;
                    ++idleFrames;
                }
            }
            state.SetIterationTime(seconds);
            passSeconds += seconds;
            passFrames += frames;
            if (frames != count + 1) state.SkipWithError("a pass did not take one frame per effect and a closing frame");
        }
        if (game::CraftingEffectController::RegisteredCount() != static_cast<std::size_t>(count))
            state.SkipWithError("the registry does not hold every station");
        state.counters["framesPerPass"] = static_cast<double>(passFrames) / static_cast<double>(state.iterations());
        state.counters["passFrame_us"] = passFrames ? passSeconds / static_cast<double>(passFrames) * 1e6 : 0.0;
        state.counters["idleFrame_us"] = idleFrames ? idleSeconds / static_cast<double>(idleFrames) * 1e6 : 0.0;
    }
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_CraftingEffectPass)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// A plant of the bed: a small lit shape, as a prefab document.
nlohmann::ordered_json PlantDocument(const char* name, float height) {
    return {{"id", "root"},
            {"name", name},
            {"components",
             {{{"type", "Platform.Engine.MeshFilter"}, {"fields", {{"mesh", "Sphere"}}}},
              {{"type", "Platform.Engine.MeshRenderer"}, {"fields", nlohmann::ordered_json::object()}}}},
            {"transform", {{"scale", {0.3, height, 0.3}}}}};
}

// The garden bed rebuilt when its picture changes: 20 anchors, one crop, a
// slot holding 8 and inputs for 12 more of 60 s each. The clock alternates
// between the start (8 ripe, 12 growing) and four units later (12 ripe, 8
// growing), so every refresh destroys the 20 plants it showed and places 20
// from the ripe and growing templates. Timed: the refresh and the frame
// after it, in which the replaced plants go.
void BM_GardenRebuild(benchmark::State& state) {
    constexpr int kAnchors = 20;
    platform::Log::SetEnabled(false);
    {
        platform::Engine engine(Options("hollowfield-garden-bench"));
        game::PrefsTables tables;
        game::PrefsStore::ScopedBinding binding{tables};
        platform::Prefab ripe("CarrotRipe", "CarrotRipe.prefab.json", PlantDocument("CarrotRipe", 0.5f));
        platform::Prefab growing("CarrotGrowing", "CarrotGrowing.prefab.json", PlantDocument("CarrotGrowing", 0.2f));

        platform::GameObject& bed = platform::GameObject::Create("GardenBed");
        auto& garden = bed.AddComponent<game::CraftingEffectGarden>();
        std::int32_t now = kNow;
        garden.clock = [&now] { return now; };
        for (int i = 0; i < kAnchors; ++i) {
            platform::GameObject& anchor = platform::GameObject::Create("Anchor" + std::to_string(i));
            anchor.GetTransform().SetParent(&bed.GetTransform(), false);
            anchor.GetTransform().SetLocalPosition({static_cast<float>(i % 5), 0, static_cast<float>(i / 5)});
            garden.anchors.emplace_back(&anchor);
        }
        garden.items = {{"carrot", 21, &growing, &ripe, {}}};
        game::CraftingEffectState snapshot;
        snapshot.timeStart = kNow;
        snapshot.timePerUnit = 60.0f;
        snapshot.itemsForCraft = {game::CraftingEffectItem(5, 12, 999, 1)};
        snapshot.rewardsForCraft = {game::CraftingEffectItem(21, 8, 99, 1)};
        garden.SetState(snapshot);
        garden.Refresh();
        engine.Step(platform::Engine::kDefaultDelta);

        const int before = garden.Rebuilds();
        for (auto _ : state) {
            now = now == kNow ? kNow + 4 * 60 : kNow;
            garden.Refresh();
            engine.Step(platform::Engine::kDefaultDelta);
        }
        if (garden.Rebuilds() - before != static_cast<int>(state.iterations()))
            state.SkipWithError("a refresh did not rebuild the bed");
        if (garden.ShownRipe() + garden.ShownGrowing() != kAnchors ||
            garden.items.front().spawned.size() != kAnchors)
            state.SkipWithError("the bed does not hold 20 plants");
        state.counters["plants"] = static_cast<double>(garden.items.front().spawned.size());
    }
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_GardenRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
