#include "game/core/manager/GameManagerInventoryController.h"

#include <exception>

#include "game/core/prefs/PrefsStore.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

namespace game {

void GameManagerInventoryController::SaveAll() {
    for (IContainerStorage* storage : platform::FindObjectsOfType<IContainerStorage>()) {
        try {
            storage->SaveContainer();
        } catch (const std::exception& error) {
            platform::Log::Exception(error, dynamic_cast<platform::Object*>(storage));
        }
    }
    PrefsStore::Save();
}

} // namespace game
