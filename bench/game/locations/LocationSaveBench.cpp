// Saving and restoring a location of 500 tagged objects: 100 scene boxes of
// 12 cells (8 filled) matched by name, and 400 creatures with their own state
// recreated from a template on every restore.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/EnemyTemplateRegistry.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/locations/save/LocationObjectAccess.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/locations/save/SaverLoaderObjectBase.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace benchsave {

class BenchBox : public platform::Behaviour, public game::ISavedContainerComponent {
    HF_TYPE_BODY(BenchBox)
public:
    std::string uniqueName;
    std::vector<game::SaveItem> held;
    std::string UniqueName() const override { return uniqueName; }
    void SetUniqueName(const std::string& name) override { uniqueName = name; }
    std::int32_t HackPrice() const override { return 0; }
    void SetHackPrice(std::int32_t) override {}
    bool IsDynamic() const override { return false; }
    void SetDynamic(bool) override {}
    bool IsIntact() const override { return true; }
    void SetIntact(bool) override {}
    bool IsCorpseContainer() const override { return false; }
    bool DropWhenEmpty() const override { return false; }
    std::int32_t CellCount() const override { return 12; }
    std::vector<game::SaveItem> SavedItems() const override { return held; }
    void RestoreItems(std::int32_t, const std::vector<game::SaveItem>& items) override { held = items; }
    std::int32_t HackCellCount() const override { return 0; }
    std::vector<game::SaveItem> SavedHackItems() const override { return {}; }
    void RestoreHackItems(std::int32_t, const std::vector<game::SaveItem>&) override {}
};
HF_TYPE(BenchBox, "Bench.Locations.BenchBox", HF_BASES(platform::Behaviour))
HF_RECORD(BenchBox, uniqueName)

class BenchSaver : public game::SaverLoaderObjectBase {
    HF_TYPE_BODY(BenchSaver)
public:
    std::int32_t hp = 100;
    std::string GetSaveData() override {
        game::SavedPairs pairs;
        pairs.SetInt("HP", hp);
        pairs.SetFloat("StartPosstion_x", GetTransform().Position().x);
        pairs.SetFloat("StartPosstion_y", GetTransform().Position().y);
        pairs.SetFloat("StartPosstion_z", GetTransform().Position().z);
        return ToJson(pairs);
    }
    void LoadData(const std::string& jsonData) override {
        if (auto value = FromJson(jsonData).Int("HP")) hp = static_cast<std::int32_t>(*value);
    }
};
HF_TYPE(BenchSaver, "Bench.Locations.BenchSaver", HF_BASES(game::SaverLoaderObjectBase))
HF_RECORD(BenchSaver, DontSave, hp)

struct SaveBenchLocation {
    platform::Engine engine;
    game::PrefsTables tables;
    game::PrefsStore::ScopedBinding binding{tables};
    game::LocationSaveManager* saves = nullptr;

    SaveBenchLocation() {
        platform::ComponentRegistry::Register<BenchBox>();
        platform::ComponentRegistry::Register<BenchSaver>();
        auto& registry = platform::GameObject::Create("Templates").AddComponent<game::EnemyTemplateRegistry>();
        platform::GameObject& walker = platform::GameObject::Create("Walker");
        walker.SetActive(false);
        walker.SetTag("Enemy");
        walker.AddComponent<BenchSaver>();
        registry.assets.emplace_back(&walker);
        for (int i = 0; i < 100; ++i) {
            platform::GameObject& go = platform::GameObject::Create("Chest");
            go.SetTag("Resource");
            go.GetTransform().SetPosition({static_cast<float>(i), 0, 3});
            BenchBox& box = go.AddComponent<BenchBox>();
            box.uniqueName = "Box_" + std::to_string(i + 1);
            for (std::int32_t cell = 0; cell < 8; ++cell)
                box.held.push_back({static_cast<std::uint32_t>(20 + cell), 5, 50, 0, cell});
        }
        for (int i = 0; i < 400; ++i) {
            platform::GameObject& go = platform::GameObject::Create("Walker(Clone)");
            go.SetTag("Enemy");
            go.GetTransform().SetPosition({static_cast<float>(i % 40), 0, static_cast<float>(i / 40)});
            go.AddComponent<BenchSaver>().hp = i;
        }
        saves = &platform::GameObject::Create("Saves").AddComponent<game::LocationSaveManager>();
        engine.StepFrames(2);
    }
};

void BM_SaveLocationOf500Objects(benchmark::State& state) {
    SaveBenchLocation location;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = game::WriteLocationRecord(location.saves->BuildRecords());
        bytes = text.size();
        game::PrefsStore::SetString("LocationSave", text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveLocationOf500Objects)->Unit(benchmark::kMillisecond);

void BM_RestoreLocationOf500Objects(benchmark::State& state) {
    SaveBenchLocation location;
    const std::string text = game::WriteLocationRecord(location.saves->BuildRecords());
    for (auto _ : state) {
        game::PrefsStore::SetString("LocationSave", text);
        location.saves->RestoreLocation();
        state.PauseTiming();
        location.engine.StepFrames(1);  // the replaced objects go at the end of the frame
        state.ResumeTiming();
    }
    if (platform::GameObject::FindGameObjectsWithTag("Enemy").size() != 400) state.SkipWithError("not restored");
}
BENCHMARK(BM_RestoreLocationOf500Objects)->Unit(benchmark::kMillisecond);

} // namespace benchsave
