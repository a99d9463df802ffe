#pragma once
// An engine with an item world of the benchmark's own rows: logging off, the
// item world bound to its own bus, and a controller over an empty catalogue
// that the benchmark fills with InjectBalance.

#include "framework/events/EventManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemWorld.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace bench {

struct BenchItemWorld {
    BenchItemWorld() {
        world.Bind();
        world.eventBus = &bus;
    }
    BenchItemWorld(const BenchItemWorld&) = delete;
    BenchItemWorld& operator=(const BenchItemWorld&) = delete;

    // Off before the engine starts, so that its start logs nothing either.
    struct QuietLog {
        QuietLog() { platform::Log::SetEnabled(false); }
    } quiet;
    platform::Engine engine{platform::EngineOptions{}};
    game::ItemWorld world;
    framework::EventManager bus;
    game::ItemDatabase database;
    game::ItemAssets assets{database};
    game::ItemModel model{assets};
    game::ItemController controller{model};
};

} // namespace bench
