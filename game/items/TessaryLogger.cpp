#include "game/items/TessaryLogger.h"

#include "game/items/ItemWorld.h"
#include "platform/runtime/Log.h"

namespace game::TessaryLogger {
namespace {

int Level() {
    const ItemWorld* world = ItemWorld::Current();
    return world ? world->logLevel : 1;
}

}  // namespace

void LogVerbose(std::string_view message, const platform::Object* context) {
    if (Level() < 1) platform::Log::Info(message, context);
}

void LogWarning(std::string_view message, const platform::Object* context) {
    if (Level() < 3) platform::Log::Warning(message, context);
}

void LogError(std::string_view message, const platform::Object* context) {
    if (Level() < 4) platform::Log::Error(message, context);
}

}  // namespace game::TessaryLogger
