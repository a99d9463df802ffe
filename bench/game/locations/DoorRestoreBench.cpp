// Restoring a location of 200 doors from its records: every door matched by
// its unique name, half of them opened silently (blockers down, obstacle off,
// tag and material set).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/locations/doors/DoorObject.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/locations/save/SaveObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshObstacle.h"

namespace benchdoors {

struct DoorBenchLocation {
    platform::Engine engine;
    game::PrefsTables tables;
    game::PrefsStore::ScopedBinding binding{tables};
    game::LocationSaveManager* saves = nullptr;

    DoorBenchLocation() {
        auto open = std::make_shared<platform::Material>();
        open->SetName("DoorOpen");
        auto closed = std::make_shared<platform::Material>();
        closed->SetName("DoorClosed");
        for (int i = 0; i < 200; ++i) {
            platform::GameObject& go = platform::GameObject::Create("Door");
            go.SetActive(false);
            go.GetTransform().SetPosition({static_cast<float>(i % 20), 0, static_cast<float>(i / 20)});
            platform::GameObject& leaf = platform::GameObject::Create("Leaf");
            leaf.GetTransform().SetParent(&go.GetTransform(), false);
            auto& door = go.AddComponent<game::DoorObject>();
            door.uniqueName = "Door_" + std::to_string(i);
            door.interactionType = game::InteractionKind::Interacting;
            door.obstacle = &go.AddComponent<platform::NavMeshObstacle>();
            door.stateRenderer = &leaf.AddComponent<platform::MeshRenderer>();
            door.blockers.emplace_back(&leaf);
            door.openMaterial = open;
            door.closedMaterial = closed;
            go.SetActive(true);
        }
        saves = &platform::GameObject::Create("Saves").AddComponent<game::LocationSaveManager>();
        engine.StepFrames(2);
        int index = 0;
        for (platform::GameObject* go : platform::GameObject::FindGameObjectsWithTag("Resource"))
            if (index++ % 2 == 0) go->GetComponent<game::DoorObject>()->OpenSilently();
    }
};

void BM_RestoreLocationOf200Doors(benchmark::State& state) {
    DoorBenchLocation location;
    const std::string text = game::WriteLocationRecord(location.saves->BuildRecords());
    for (auto _ : state) {
        game::PrefsStore::SetString("LocationSave", text);
        location.saves->RestoreLocation();
    }
    if (platform::GameObject::FindGameObjectsWithTag("DoorOpen").size() != 100) state.SkipWithError("not restored");
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_RestoreLocationOf200Doors)->Unit(benchmark::kMicrosecond);

} // namespace benchdoors
