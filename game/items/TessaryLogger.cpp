/*
 * Filters the inventory layer's messages by the bound world's log level before passing them to the
 * general logger.
 */
#include "game/items/TessaryLogger.h"

#include "game/items/ItemWorld.h"
#include "ui/general/TessaryLogger.h"

namespace game::TessaryLogger {
namespace {

int Level() {
    const ItemWorld* world = ItemWorld::Current();
    // With no world bound the level counts as 1: warnings and errors pass, verbose lines don't.
    return world ? world->logLevel : 1;
}

}  // namespace

void LogVerbose(std::string_view message, const platform::Object* context) {
    if (Level() < 1) general::TessaryLogger::LogVerbose(message, context);
}

void LogWarning(std::string_view message, const platform::Object* context) {
    if (Level() < 3) general::TessaryLogger::LogWarning(message, context);
}

void LogError(std::string_view message, const platform::Object* context) {
    if (Level() < 4) general::TessaryLogger::LogError(message, context);
}

}  // namespace game::TessaryLogger
