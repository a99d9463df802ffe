// Scene files from a content pack: parsed and built into a staging scene with
// every game component type registered (so component fields are read), then
// dropped. Nothing wakes; a bad file is logged and refused.
#include <cstddef>
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "game/GameTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/detail/World.h"
#include "tests/fuzz/FuzzSupport.h"
#include "screens/ScreenTypes.h"

namespace {
platform::Engine* engine = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    engine = new platform::Engine(platform::EngineOptions{});  // lives for the whole run
    game::screens::RegisterScreens();
    game::RegisterGameComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nlohmann::ordered_json document;
    if (!platform::SceneFile::Parse(fuzz::Text(data, size), "fuzzed.json", document)) return 0;
    platform::detail::World& world = engine->GetWorld();
    platform::detail::SceneData& staged = world.CreateScene("Fuzzed", -1, true);
    world.SetCreationScene(&staged);
    try {
        (void)platform::SceneFile::Build(document, "fuzzed.json", staged);
    } catch (const std::exception&) {
        // The loader logs what a build throws and drops the scene, as below.
    }
    world.SetCreationScene(nullptr);
    world.RemoveScene(staged);
    return 0;
}
