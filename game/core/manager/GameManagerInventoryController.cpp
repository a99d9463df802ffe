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

void GameManagerInventoryController::ShowInventoryWindows() {
    const auto targets = inventoryWindows;
    for (const auto& window : targets)
        if (windows::UIWindow* live = window.Get()) live->Show();
}

void GameManagerInventoryController::HideAllWindows() {
    // A copy: a window's hide listeners may change the list.
    const auto targets = gameWindows;
    for (const auto& window : targets)
        if (windows::UIWindow* live = window.Get()) live->Hide();
}

} // namespace game
