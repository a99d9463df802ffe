/*
 * Runs one action over many scene objects, saving containers or showing and hiding windows, while
 * tolerating objects that fail or disappear midway. Windows are held weakly and looked up again
 * just before each call.
 */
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
            // The storage interface is not itself an Object, so the cast finds the object to name
            // in the log and gives null if there is none.
            platform::Log::Exception(error, dynamic_cast<platform::Object*>(storage));
        }
    }
    PrefsStore::Save();
}

void GameManagerInventoryController::ShowInventoryWindows() {
    // Works on a copy, since showing a window may add or remove entries, which would invalidate a
    // loop over the member.
    const auto targets = inventoryWindows;
    for (const auto& window : targets)
        if (windows::UIWindow* live = window.Get()) live->Show();
}

void GameManagerInventoryController::AddInventoryWindow(windows::UIWindow& window) {
    std::erase_if(inventoryWindows, [](const platform::WeakRef<windows::UIWindow>& entry) { return !entry; });
    // A window already listed keeps its place, so adding it twice does not show it twice.
    for (const auto& entry : inventoryWindows)
        if (entry.Get() == &window) return;
    inventoryWindows.emplace_back(&window);
}

void GameManagerInventoryController::RemoveInventoryWindow(const windows::UIWindow& window) {
    std::erase_if(inventoryWindows, [&window](const platform::WeakRef<windows::UIWindow>& entry) {
        return !entry || entry.Get() == &window;
    });
}

void GameManagerInventoryController::HideAllWindows() {
    // Found first, then hidden: a window's hide listeners may change the list
    // or destroy another window of it.
    std::vector<platform::WeakRef<windows::UIWindow>> targets;
    for (windows::WindowField& field : gameWindows)
        if (windows::UIWindow* window = field.Window()) targets.emplace_back(window);
    for (const auto& window : targets)
        if (windows::UIWindow* live = window.Get()) live->Hide();
}

} // namespace game
