#pragma once
// The item layer of the shipped content brought up for a crafting benchmark:
// an engine over a scratch data folder, the item tables, a bound item world
// with its own event bus, and an initialised item controller. The engine log
// is off while it lives.

#include <filesystem>
#include <string>
#include <utility>

#include "framework/events/EventManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemWorld.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/catalogue/ItemTables.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"
#include "tests/SourcePaths.h"

namespace benchcrafting {

struct LogOff {
    LogOff() { platform::Log::SetEnabled(false); }
    ~LogOff() { platform::Log::SetEnabled(true); }
};

inline platform::EngineOptions ScratchOptions(const std::string& folder) {
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / folder;
    return options;
}

struct BenchItemWorld {
    explicit BenchItemWorld(const std::string& folder)
        : engine(ScratchOptions(folder)),
          tables(game::ItemTables::Load(std::filesystem::path(HF_CONTENT_DIR) / "balance")),
          assets(tables.database),
          model(assets),
          controller(model) {
        world.Bind();
        world.eventBus = &bus;
        for (const std::string& type : game::KnownEquipmentTypes()) assets.equipmentTypes.push_back({type, {}});
        model.InjectBalance(tables.items);
        controller.Initialize();
    }

    LogOff quiet;
    platform::Engine engine;
    const game::ItemTables tables;
    game::ItemWorld world;
    framework::EventManager bus;
    game::ItemAssets assets;
    game::ItemModel model;
    game::ItemController controller;
};

}  // namespace benchcrafting
